/*
 * Runs one table of requests through readSpeakRequest and checks for each whether it is accepted,
 * and with which language and text. The rows cover the two known languages, missing data, and text
 * whose zero lies inside, outside or before the end of the given size.
 */
#include "speak_request.h"

#include <string>

#include <gtest/gtest.h>

namespace speechhost {
namespace {

TEST(SpeakRequestTest, OnlyKnownLanguagesAndTextThatEndsInsideTheData) {
  const char apple[] = "apple";
  const char unterminated[] = {'a', 'p', 'p'};
  const char trailing[] = "pear\0junk";
  struct Case {
    const char* what;
    uintptr_t language;
    const void* data;
    DWORD size;
    bool accepted;
    const char* text;  // null: no text
  };
  // "apple" takes 6 bytes with its zero, so a size of 5 hides the zero and the request is refused,
  // although the zero is there in memory.
  const Case cases[] = {
      {"English text", 0x10000, apple, sizeof apple, true, "apple"},
      {"Japanese text", 0x80000, apple, sizeof apple, true, "apple"},
      {"no data", 0x10000, nullptr, 0, true, nullptr},
      {"no data, size given", 0x10000, nullptr, 12, true, nullptr},
      {"an unknown language", 0x20000, apple, sizeof apple, false, nullptr},
      {"an unknown language without data", 0, nullptr, 0, false, nullptr},
      {"no terminating zero", 0x10000, unterminated, sizeof unterminated, false, nullptr},
      {"the zero past the size", 0x10000, apple, 5, false, nullptr},
      {"an empty size", 0x10000, apple, 0, false, nullptr},
      {"bytes after the zero", 0x10000, trailing, sizeof trailing, true, "pear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    COPYDATASTRUCT data;
    data.dwData = c.language;
    data.lpData = c.data;
    data.cbData = c.size;
    std::optional<SpeakRequest> request = readSpeakRequest(data);
    ASSERT_EQ(request.has_value(), c.accepted);
    if (!request) continue;
    EXPECT_EQ(request->language, c.language);
    // This must stop the test on a mismatch, because the text is dereferenced below.
    ASSERT_EQ(request->text.has_value(), c.text != nullptr);
    if (c.text != nullptr) {
      EXPECT_EQ(*request->text, c.text);
    }
  }
}

}  // namespace
}  // namespace speechhost
