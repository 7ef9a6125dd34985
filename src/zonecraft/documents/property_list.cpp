/*
 * Stores a property list as a tree of values and converts those values on request. A dictionary
 * keeps its keys and values in two parallel vectors, and a value may itself hold a dictionary or
 * an array. Most typed getters pass through `expected`, which reports an absent key, and then let
 * the value convert itself, falling back to a default. Pointers handed out lead into these
 * vectors, so adding or removing entries can invalidate them.
 */
#include "zonecraft/documents/property_list.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "frame/text/strings.h"
#include "runtime/base/console.h"

namespace tw::zonecraft {

const ZCObject* ZCDictionary::objectForKey(std::string_view key) const {
    const auto found = std::ranges::find(keys_, key);
    // The offset in `keys_` is also the offset in `values_`, so the two must always grow and
    // shrink together.
    return found == keys_.end() ? nullptr : &values_[found - keys_.begin()];
}

// Reports only an absent key. A value of another type is returned as it is, and the caller's
// conversion settles the default.
const ZCObject* ZCDictionary::expected(std::string_view key, std::string_view kind) const {
    const ZCObject* value = objectForKey(key);
    if (!value) printLine("{} for key {} is not available", kind, key);
    return value;
}

const ZCDictionary* ZCDictionary::dictForKey(std::string_view key) const {
    const ZCObject* value = objectForKey(key);
    return value ? value->dictValue() : nullptr;
}

ZCDictionary* ZCDictionary::dictForKey(std::string_view key) {
    // Dropping the `const` is sound because this overload is only reached through a dictionary
    // that is not const.
    return const_cast<ZCDictionary*>(std::as_const(*this).dictForKey(key));
}

const ZCArray* ZCDictionary::arrayForKey(std::string_view key) const {
    const ZCObject* value = expected(key, "Array");
    if (!value) return nullptr;
    if (value->type() != ZCObject::Type::Array) printLine("Object for key {} is not an array", key);
    // Null for a value of another type, and also, without a console line, for an array that was
    // never closed: its type is right but it has no content.
    return value->arrayValue();
}

std::vector<const ZCDictionary*> ZCDictionary::dictsForKey(std::string_view key) const {
    std::vector<const ZCDictionary*> dictionaries;
    if (const ZCArray* array = arrayForKey(key)) {
        for (const ZCObject& element : array->objects()) {
            // Other elements are left out, so an index in the result need not match a position in
            // the array.
            if (element.dictValue()) dictionaries.push_back(element.dictValue());
        }
    }
    return dictionaries;
}

std::string ZCDictionary::stringForKey(std::string_view key) const {
    const ZCObject* value = expected(key, "String");
    return value ? value->stringValue() : "";
}

std::optional<std::string> ZCDictionary::optionalString(std::string_view key) const {
    // `has` is asked first because `stringForKey` would print a line for an absent key.
    return has(key) ? std::optional(stringForKey(key)) : std::nullopt;
}

double ZCDictionary::floatForKey(std::string_view key) const {
    const ZCObject* value = expected(key, "Float");
    // A text that holds a number counts as one, so "12.5" gives 12.5.
    return value ? value->numberValue().value_or(0) : 0;
}

double ZCDictionary::intForKey(std::string_view key) const {
    // The check reports an absent key as "Int" and returns before `floatForKey` could report it
    // again as "Float". The point, size and rectangle getters work the same way.
    return expected(key, "Int") ? floatForKey(key) : 0;
}

bool ZCDictionary::boolForKey(std::string_view key) const {
    const ZCObject* value = expected(key, "Bool");
    return value && value->boolValue();
}

Vec2 ZCDictionary::pointForKey(std::string_view key) const {
    return expected(key, "Point") ? zc_pointFromString(stringForKey(key)) : Vec2{};
}

Size ZCDictionary::sizeForKey(std::string_view key) const {
    return expected(key, "Size") ? zc_sizeFromString(stringForKey(key)) : Size{};
}

ZCRect ZCDictionary::rectForKey(std::string_view key) const {
    return expected(key, "Rect") ? zc_rectFromString(stringForKey(key)) : ZCRect{};
}

void ZCDictionary::setObjectForKey(ZCObject value, std::string_view key) {
    // A key set again keeps its old place and takes the new value: setting a, b, a leaves the
    // order a, b.
    const auto found = std::ranges::find(keys_, key);
    if (found == keys_.end()) {
        keys_.emplace_back(key);
        values_.push_back(std::move(value));
    } else {
        values_[found - keys_.begin()] = std::move(value);
    }
}

void ZCDictionary::removeObjectForKey(std::string_view key) {
    const auto found = std::ranges::find(keys_, key);
    if (found == keys_.end()) return;
    // The value goes first, since erasing from `keys_` would invalidate `found`, which gives the
    // offset.
    values_.erase(values_.begin() + (found - keys_.begin()));
    keys_.erase(found);
}

void ZCDictionary::removeAllObjects() {
    *this = {};
}

ZCScalarTable ZCDictionary::tableWithKeysAndObjects() const {
    ZCScalarTable table;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (auto scalar = values_[i].scalarValue()) table.emplace(keys_[i], std::move(*scalar));
    }
    return table;
}

void ZCDictionary::print(std::ostream& dump) const {
    for (size_t i = 0; i < keys_.size(); ++i) {
        dump << "<key>" << keys_[i] << "</key>\n";
        values_[i].print(dump);
    }
}

size_t ZCArray::count() const {
    return objects_.size();
}

const ZCObject* ZCArray::objectAtIndex(size_t position) const {
    // Position 1 is index 0. Position 0 is refused, which `dictAtIndex2` relies on: with 3 values,
    // position 4 from the end becomes 0, and position 5 wraps to a huge number that is refused as
    // well.
    return position >= 1 && position <= count() ? &objects_[position - 1] : nullptr;
}

const ZCDictionary* ZCArray::dictAtIndex(size_t position) const {
    const ZCObject* value = objectAtIndex(position);
    return value ? value->dictValue() : nullptr;
}

const ZCArray* ZCArray::arrayAtIndex(size_t position) const {
    const ZCObject* value = objectAtIndex(position);
    return value ? value->arrayValue() : nullptr;
}

Vec2 ZCArray::pointAtIndex(size_t position) const {
    const ZCObject* value = objectAtIndex(position);
    return value ? zc_pointFromString(value->stringValue()) : Vec2{};
}

std::vector<Vec2> ZCArray::points() const {
    std::vector<Vec2> points;
    // Nothing is skipped, so the result has exactly `count()` points; a value that is no point
    // text stands as (0, 0).
    for (size_t position = 1; position <= count(); ++position) points.push_back(pointAtIndex(position));
    return points;
}

void ZCArray::addObject(ZCObject value) {
    objects_.push_back(std::move(value));
}

void ZCArray::setObjectAtIdx(ZCObject value, size_t position) {
    if (objectAtIndex(position)) objects_[position - 1] = std::move(value);
}

void ZCArray::reMoveObjectAtIdx(size_t position) {
    if (objectAtIndex(position)) objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(position) - 1);
}

std::vector<ZCScalar> ZCArray::tableWithObjects() const {
    std::vector<ZCScalar> list;
    insertObjectsInTable(list);
    return list;
}

// Appends to what `list` already holds. Values without a scalar leave no gap, so later ones move
// up.
void ZCArray::insertObjectsInTable(std::vector<ZCScalar>& list) const {
    for (const ZCObject& value : objects_) {
        if (auto scalar = value.scalarValue()) list.push_back(std::move(*scalar));
    }
}

void ZCArray::print(std::ostream& dump) const {
    for (const ZCObject& value : objects_) value.print(dump);
}

std::string ZCObject::stringValue() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return *text;
    const auto* number = std::get_if<double>(&content_);
    // Booleans, dictionaries, arrays and missing content have no text form and come out empty.
    return number ? zc_numberToString(*number) : "";
}

bool ZCObject::boolValue() const {
    const bool* flag = std::get_if<bool>(&content_);
    // Only a real boolean counts: the number 1 or the text "true" gives false.
    return flag && *flag;
}

std::optional<double> ZCObject::numberValue() const {
    const auto* number = std::get_if<double>(&content_);
    // The parse also serves a dictionary's integers, which are held as text.
    return number ? *number : parseDecimal(stringValue());
}

std::optional<ZCScalar> ZCObject::scalarValue() const {
    // Goes by the declared type, not by the content: a dictionary's integer held as the text "7"
    // comes out as the number 7, while a string "7" stays text. A number that could not be read
    // gives nothing and so drops out of the tables.
    if (type_ == Type::Bool) return boolValue();
    if (type_ == Type::String) return stringValue();
    if (const auto number = numberValue()) return *number;
    return std::nullopt;
}

void ZCObject::print(std::ostream& dump) const {
    switch (type_) {
        // A dictionary's integer prints exactly as it was read; one from an array goes through
        // `zc_numberToString`.
        case Type::Int: dump << "<integer>" << stringValue() << "</integer>\n"; break;
        case Type::Float: dump << "<real>" << stringValue() << "</real>\n"; break;
        case Type::Bool: dump << (boolValue() ? "<true/>\n" : "<false/>\n"); break;
        case Type::String: dump << "<string>" << stringValue() << "</string>\n"; break;
        case Type::Dict:
            dump << "<dict>\n";
            if (dictValue()) dictValue()->print(dump);
            dump << "</dict>\n";
            break;
        case Type::Array:
            dump << "<array>\n";
            // An array that was never closed has no content and prints as an empty element.
            if (arrayValue()) arrayValue()->print(dump);
            dump << "</array>\n";
            break;
        case Type::Void: dump << "<void>\n</void>\n"; break;
    }
}

}  // namespace tw::zonecraft
