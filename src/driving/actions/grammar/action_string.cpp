/*
 * Splits a behaviour string into pieces at ";" and each piece into a name and fields at ",". The
 * cutting works on views of the input, while the results own copies, so they may outlive the text.
 */
#include "driving/actions/grammar/action_string.h"

namespace tw::driving {
namespace {

/// A separator at the very end opens nothing; anywhere else it may leave an empty part.
std::vector<std::string_view> cutAt(char separator, std::string_view text) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const size_t length = std::min(text.find(separator), text.size());
        parts.push_back(text.substr(0, length));
        // The cap covers the last part, which has no separator after it. "a;;b;" gives "a", "" and
        // "b".
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return parts;
}

ActionPiece parsePiece(std::string_view text) {
    const std::string_view name = text.substr(0, text.find(','));
    ActionPiece piece{std::string(name)};
    // The rest begins with the comma after the name, so its first part is empty and drops out for
    // want of a "=".
    for (const std::string_view field : cutAt(',', text.substr(name.size()))) {
        const size_t equals = field.rfind('=');
        if (equals != field.npos) piece.properties[std::string(field.substr(0, equals))] = field.substr(equals + 1);
    }
    return piece;
}

}  // namespace

std::vector<ActionPiece> parseActionString(std::string_view text) {
    std::vector<ActionPiece> pieces;
    for (const std::string_view piece : cutAt(';', text)) pieces.push_back(parsePiece(piece));
    return pieces;
}

CollidedWithString parseCollidedWithString(std::string_view text) {
    constexpr std::string_view marker = "with=";
    CollidedWithString parsed;
    for (const std::string_view piece : cutAt(';', text)) {
        const size_t at = piece.find(marker);
        if (at == piece.npos) {
            parsed.pieces.push_back(parsePiece(piece));
        } else if (!parsed.with) {
            // The name runs to the end of the piece, commas included. A later marker piece is
            // dropped altogether.
            parsed.with = piece.substr(at + marker.size());
        }
    }
    return parsed;
}

}  // namespace tw::driving
