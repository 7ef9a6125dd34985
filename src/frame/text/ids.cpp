/*
 * Draws random identifiers from fixed alphabets and recognises the hexadecimal kind.
 */
#include "frame/text/ids.h"

namespace tw::inline frame {
namespace {

constexpr size_t uuidLength = 32;
constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr std::string_view lettersAndDigits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string drawFrom(std::string_view alphabet, size_t count, Random& random) {
    // The blanks only set the length; each is overwritten by a pick of its own, so characters may
    // repeat.
    std::string text(count, ' ');
    for (char& character : text) character = random.pick(alphabet);
    return text;
}

}  // namespace

std::string uuid(Random& random) {
    return drawFrom(hexDigits, uuidLength, random);
}

bool isUuid(std::string_view text) {
    // The length test also refuses the empty text, which has no foreign character either.
    // Upper-case digits and dashes fail.
    return text.size() == uuidLength && text.find_first_not_of(hexDigits) == text.npos;
}

std::string getUID(Random& random, size_t count) {
    return drawFrom(lettersAndDigits, count, random);
}

}  // namespace tw::inline frame
