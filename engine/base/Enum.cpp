/*
 * Turns the compiler's spelling of a template's arguments into a table of enum values and names,
 * and searches that table in either direction.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

#include <cctype>

namespace qs::detail {

// GCC writes "... = {Mood::Happy, (Mood)1}]" and Clang "... = <Mood::Happy, 1>]".
std::vector<EnumEntry> ReadEnumSignature(std::string_view signature)
{
    signature.remove_suffix(2);
    std::vector<EnumEntry> entries;
    int value = firstEnumValue;
    for (const std::string& spelling : Split(signature, ',')) {
        // What follows the last of these marks is the bare name or number: "Mood::Happy" leaves
        // "Happy", and "(Mood)1" leaves "1", which is skipped while the value still counts up.
        const std::string name = spelling.substr(spelling.find_last_of(":) <") + 1);
        if (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') entries.push_back({value, name});
        ++value;
    }
    return entries;
}

std::string EnumName(const std::vector<EnumEntry>& entries, int value)
{
    for (const EnumEntry& entry : entries) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

const EnumEntry* FindEnumEntry(const std::vector<EnumEntry>& entries, std::string_view name)
{
    for (const EnumEntry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

} // namespace qs::detail
