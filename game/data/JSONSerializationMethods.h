#pragma once

#include "game/data/OrderedMap.h"

#include <string>

namespace qs {

struct IJSONSerialized {
    /// Its variables, without the braces around them.
    virtual std::string TranslateToJSON() const = 0;

protected:
    ~IJSONSerialized() = default;
};

/// Writes the text of saved profiles. Stored profiles have this layout to the byte, odd as it is: booleans are 1 and 0,
/// nothing is escaped, and the last entry of a dictionary keeps its comma.
class JSONSerializationMethods {
public:
    /// Without backslashes and double quotes.
    static std::string RemoveEscapeChars(std::string stringValue);

    void AppendString(std::string_view stringValue);
    void AppendInt(int intValue);
    void AppendBool(bool boolValue) { text += boolValue ? '1' : '0'; }
    void AppendFloat(float floatValue);
    void AppendContinue() { text += ",\n"; }
    void AppendBeginObject() { text += "{\n"; }
    void AppendEndObject() { text += "\n}\n"; }
    void AppendObject(const IJSONSerialized& objectToSerialize);

    /// `value` is a number, a boolean, a text, an object, or a list or dictionary of those.
    template <class T> void AppendVariable(std::string_view name, const T& value)
    {
        AppendString(name);
        text += ": ";
        AppendValue(value);
    }

    const std::string& GetCurrentString() const { return text; }

private:
    void AppendValue(int value) { AppendInt(value); }
    void AppendValue(bool value) { AppendBool(value); }
    void AppendValue(float value) { AppendFloat(value); }
    void AppendValue(const std::string& value) { AppendString(value); }
    void AppendValue(const IJSONSerialized& value) { AppendObject(value); }

    template <class List, class = typename List::value_type> void AppendValue(const List& list)
    {
        text += "[\n";
        bool first = true;
        for (const auto& element : list) {
            if (!std::exchange(first, false)) AppendContinue();
            AppendValue(element);
        }
        text += ']';
    }

    template <class T> void AppendValue(const OrderedMap<T>& dictionary)
    {
        text += '\n';
        AppendBeginObject();
        for (const auto& [key, value] : dictionary) {
            AppendVariable(key, value);
            AppendContinue();
        }
        if (!dictionary.empty()) text.pop_back();
        AppendEndObject();
    }

    std::string text;
};

} // namespace qs
