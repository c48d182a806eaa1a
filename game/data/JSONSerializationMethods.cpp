/*
 * Appends pieces to one string, so the order of calls is the order of the saved text.
 */
#include "game/data/JSONSerializationMethods.h"

#include "game/core/JsonValues.h"

namespace qs {

std::string JSONSerializationMethods::RemoveEscapeChars(std::string stringValue)
{
    // Both characters must go, as `AppendString` escapes nothing: a quote inside a value would end
    // it early.
    std::erase(stringValue, '\\');
    std::erase(stringValue, '"');
    return stringValue;
}

void JSONSerializationMethods::AppendString(std::string_view stringValue) { ((text += '"') += stringValue) += '"'; }

void JSONSerializationMethods::AppendInt(int intValue) { text += std::to_string(intValue); }

void JSONSerializationMethods::AppendFloat(float floatValue) { text += C::FloatText(floatValue); }

void JSONSerializationMethods::AppendObject(const IJSONSerialized& objectToSerialize)
{
    AppendBeginObject();
    text += objectToSerialize.TranslateToJSON();
    AppendEndObject();
}

} // namespace qs
