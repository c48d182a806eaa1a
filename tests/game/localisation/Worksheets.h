#pragma once

#include "engine/assets/Content.h"
#include "engine/assets/Json.h"
#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/C.h"

#include <filesystem>
#include <map>

namespace qs {

/// The shipped worksheets, read without the game, so that tests can go through all that they hold.
namespace Worksheets {

/// Cells by the name of their column.
using Row = std::map<std::string, std::string>;
using Texts = std::map<std::string, std::string>;

inline std::vector<Row> Rows(const std::string& file)
{
    const Json sheet = Json::Parse(Content::Read(file).value_or("")).value_or(Json());
    const std::vector<Json>& lines = sheet["values"].Items();
    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        Row& row = rows.emplace_back();
        for (std::size_t column = 0; const Json& cell : lines[line].Items())
            row[lines[0].Items().at(column++).Text()] = cell.Text();
    }
    return rows;
}

/// Of both documents, by key.
inline Texts TextsOf(C::SupportedLanguages language)
{
    Texts texts;
    for (const std::string document : {"CommonTexts/", "QuaysideTexts/"}) {
        for (Row& row : Rows(document + C::GetLanguageName(language) + ".json")) texts[row["#id"]] = row["#value"];
    }
    return texts;
}

inline std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// The rows of all scripts that show a text.
inline std::vector<Row> ScriptRowsWithText(const std::filesystem::path& content)
{
    std::vector<Row> found;
    for (const char* folder : {"Story", "Gameplay"}) {
        for (const std::filesystem::path& file : FilesIn(content / folder, ".json")) {
            for (Row& row : Rows(file.lexically_relative(content))) {
                if (!row["#text"].empty()) found.push_back(row);
            }
        }
    }
    return found;
}

} // namespace Worksheets

} // namespace qs
