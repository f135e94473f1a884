/*
 * Turns fault codes and system error numbers into text and Status values. fromErrno sorts an errno
 * value into a Fault and keeps the system's own wording in the message; describe then puts the
 * fault's name in front of that message.
 */
#include "platform/status.h"

#include <cerrno>
#include <cstring>

namespace platform {

// The switch has no default, so a compiler can warn when a new Fault lacks a name; a value outside
// the enum falls through to the last return.
const char* faultName(Fault fault) {
  switch (fault) {
    case Fault::kNone: return "ok";
    case Fault::kNotFound: return "not found";
    case Fault::kAlreadyExists: return "already exists";
    case Fault::kAccessDenied: return "access denied";
    case Fault::kInvalidArgument: return "invalid argument";
    case Fault::kOutsideDeviceRoot: return "outside the device root";
    case Fault::kIo: return "input/output error";
    case Fault::kDamaged: return "damaged";
    case Fault::kUnmappable: return "unmappable text";
    case Fault::kUnsupported: return "unsupported";
    case Fault::kFull: return "full";
    case Fault::kBusy: return "busy";
    case Fault::kInjected: return "injected failure";
  }
  return "unknown fault";
}

Status Status::fromErrno(int err, const std::string& what) {
  // Error numbers not listed below stay kIo; ENOENT with "open x" becomes kNotFound and a message
  // starting "open x: ".
  Fault fault = Fault::kIo;
  switch (err) {
    case ENOENT:
    case ENOTDIR: fault = Fault::kNotFound; break;
    case EEXIST: fault = Fault::kAlreadyExists; break;
    case EACCES:
    case EPERM:
    case EROFS: fault = Fault::kAccessDenied; break;
    case EINVAL:
    case ENAMETOOLONG:
    case ELOOP: fault = Fault::kInvalidArgument; break;
    case EWOULDBLOCK: fault = Fault::kBusy; break;
    case ENOSPC: fault = Fault::kFull; break;
    default: break;
  }
  return Status(fault, what + ": " + std::strerror(err));
}

std::string Status::describe() const {
  if (ok()) return "ok";
  return std::string(faultName(fault())) + ": " + message();
}

}  // namespace platform
