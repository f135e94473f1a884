/*
 * Adds the hidden window's name to the module's string resources under kStringWindowName.
 */
#include "speech_host_resources.h"

#include <platform/win_resources.h>

namespace speechhost {

void registerSpeechHostResources(HINSTANCE instance) {
  platform::resources::add_string(instance, kStringWindowName, u"QUIBO__SMARPHONE10");
}

}  // namespace speechhost
