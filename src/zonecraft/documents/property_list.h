#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "zonecraft/documents/geometry_strings.h"

namespace tw::zonecraft {

class ZCArray;
class ZCObject;

using ZCScalar = std::variant<double, bool, std::string>;
using ZCScalarTable = std::map<std::string, ZCScalar, std::less<>>;

/// Values by key, in the order they were set. Copies are deep.
/// The getters answer an absent key with a default and a console line, and a value of another type with the default.
class ZCDictionary {
public:
    /// Reads the first dictionary of a property list that has one element a line. Never fails: what it does not
    /// understand, it skips.
    static ZCDictionary fromText(std::string_view text);

    // These three print nothing.
    bool has(std::string_view key) const { return objectForKey(key) != nullptr; }
    const ZCObject* objectForKey(std::string_view key) const;
    const ZCDictionary* dictForKey(std::string_view key) const;
    ZCDictionary* dictForKey(std::string_view key);

    const ZCArray* arrayForKey(std::string_view key) const;
    /// The dictionaries of an array, in order.
    std::vector<const ZCDictionary*> dictsForKey(std::string_view key) const;
    std::string stringForKey(std::string_view key) const;
    double floatForKey(std::string_view key) const;
    /// As written: a fraction is not dropped.
    double intForKey(std::string_view key) const;
    int wholeForKey(std::string_view key) const { return zc_toInt(intForKey(key)); }
    bool boolForKey(std::string_view key) const;
    Vec2 pointForKey(std::string_view key) const;
    Size sizeForKey(std::string_view key) const;
    ZCRect rectForKey(std::string_view key) const;
    /// For a key that may well be absent: prints nothing.
    std::optional<std::string> optionalString(std::string_view key) const;

    void setObjectForKey(ZCObject value, std::string_view key);
    void removeObjectForKey(std::string_view key);
    void removeAllObjects();

    const std::vector<std::string>& allKeys() const { return keys_; }
    bool isEmpty() const { return keys_.empty(); }
    /// Without the dictionaries and arrays.
    ZCScalarTable tableWithKeysAndObjects() const;

    /// The entries as property-list lines, without the enclosing element.
    void print(std::ostream& dump) const;

private:
    const ZCObject* expected(std::string_view key, std::string_view kind) const;

    std::vector<std::string> keys_;
    std::vector<ZCObject> values_;  ///< one for each key
};

/// Values in order; positions count from 1. Copies are deep.
class ZCArray {
public:
    /// Reads the first array of a property list. Absent when it is never closed.
    static std::optional<ZCArray> fromText(std::string_view text);

    const std::vector<ZCObject>& objects() const { return objects_; }
    size_t count() const;

    // Null, or (0, 0), when there is no such value.
    const ZCObject* objectAtIndex(size_t position) const;
    const ZCDictionary* dictAtIndex(size_t position) const;
    /// Counted from the end.
    const ZCDictionary* dictAtIndex2(size_t position) const { return dictAtIndex(count() + 1 - position); }
    const ZCArray* arrayAtIndex(size_t position) const;
    Vec2 pointAtIndex(size_t position) const;
    /// Every value, read as a point.
    std::vector<Vec2> points() const;

    void addObject(ZCObject value);
    // These two do nothing past the end.
    void setObjectAtIdx(ZCObject value, size_t position);
    void reMoveObjectAtIdx(size_t position);

    /// Without the dictionaries and arrays.
    std::vector<ZCScalar> tableWithObjects() const;
    void insertObjectsInTable(std::vector<ZCScalar>& list) const;

    void print(std::ostream& dump) const;

private:
    std::vector<ZCObject> objects_;
};

/// One value of a property list.
class ZCObject {
public:
    enum class Type { Int, Float, Bool, String, Dict, Array, Void };
    /// Nothing, for a number that is none and an array that never ended. A dictionary's integers stay as written.
    using Content = std::variant<std::monostate, double, bool, std::string, ZCDictionary, ZCArray>;

    ZCObject(Type type, Content content) : type_(type), content_(std::move(content)) {}
    ZCObject(std::string text) : ZCObject(Type::String, std::move(text)) {}
    ZCObject(ZCDictionary dictionary) : ZCObject(Type::Dict, std::move(dictionary)) {}
    ZCObject(ZCArray array) : ZCObject(Type::Array, std::move(array)) {}

    Type type() const { return type_; }

    std::string stringValue() const;
    bool boolValue() const;
    /// Of an integer or a real, or of a text that holds one.
    std::optional<double> numberValue() const;
    const ZCDictionary* dictValue() const { return std::get_if<ZCDictionary>(&content_); }
    const ZCArray* arrayValue() const { return std::get_if<ZCArray>(&content_); }
    std::optional<ZCScalar> scalarValue() const;

    void print(std::ostream& dump) const;

private:
    Type type_;
    Content content_;
};

}  // namespace tw::zonecraft
