#pragma once

#include "engine/platform/Background.h"
#include "game/data/SheetTarget.h"

#include <memory>
#include <vector>

namespace qs {

/// A worksheet file, read and parsed on another thread so that the frames go on while a batch of sheets is read. The
/// sheet itself is built from it on the main thread, where its problems are reported.
struct SheetFile {
    using Read = Task<SheetFile>;
    using Reads = std::vector<std::shared_ptr<const Read>>;

    /// Starts reading `<document>/<worksheet>.json`.
    static std::shared_ptr<const Read> Start(const std::string& document, const std::string& worksheet);
    /// Until every read is done: looked at at once, and then on every fourth frame.
    static Routine AwaitAll(Reads reads);

    operator SheetText() const;

    /// Empty when there was no such file: a missing sheet can be on purpose, an empty one never is.
    std::string path;
    std::string text;
    std::optional<Json> json;
    std::string error;
};

} // namespace qs
