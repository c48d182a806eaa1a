#!/usr/bin/env python3
"""Packs built content into bundles; see docs/packages.md.

    pack_bundles.py CONTENT OUTPUT

OUTPUT/content/ is what the program ships with, OUTPUT/host/ what the bundle host serves, and OUTPUT/sizes.txt tells
how large the packages came out.
"""

import json
import re
import shutil
import sys
import zipfile
from collections import Counter, defaultdict
from pathlib import Path, PurePosixPath

BUNDLE_FOLDER = "AndroidAssetBundles"
SHIPPED = "shipped"
PACKAGES = (SHIPPED, "demo", "full")

# The first pattern that matches a file's path names the bundle it belongs to.
BUNDLE_NAMES = (
    (r"scenes/(?!boot\.|spawned_objects\.)(.+)\.yaml", r"ab_scene_\1"),
    (r"templates/(?:Actors|Level)/(.+)\.yaml", r"ab_\1"),
    (r"templates/Themes/(.+)\.yaml", r"ab_theme_\1"),
    (r"templates/LoadingScreen/.+", "ab_loading"),
    # The default font is needed before any bundle is.
    (r"Fonts/(?!Comfortaa/)([^/]+)/.+", r"ab_font_\1"),
    (r"art/Localization/([^/.]+).*", r"ab_language_\1"),
    (r"art/SceneMiniatures[/.].*", "ab_sceneminiatures"),
    (r"art/SplashScreens[/.].*", "ab_splash"),
)
CONFIG_BUNDLE = "ab_scene_config"
# These may be asked for before the manifest is read, so they cannot have dependencies.
SELF_CONTAINED = re.compile(r"ab_(scene_splash|scene_config|splash|animators|loading|font_.*|language_.*)")
# The kinds of file that others refer to, and the part of its path that they call it by.
ASSET_NAME = re.compile(r"(?:templates|animators|skeletons|art)/([^.]+).*|((?:music|sounds|Fonts)/[^.]+).*")


class Content:
    """The built files, and which of them need which."""

    def __init__(self, folder):
        self.folder = folder
        self.files = {path.relative_to(folder).as_posix() for path in folder.rglob("*")
                      if path.is_file() and path.suffix != ".d"}
        self.by_name = defaultdict(set)
        for file in self.files:
            if match := ASSET_NAME.fullmatch(file):
                self.by_name[match[1] or match[2]].add(file)
        self.references = {file: self.find_references(file) for file in self.files}

    def text(self, file):
        return (self.folder / file).read_text(encoding="utf-8")

    def find_references(self, file):
        """Whatever a word of the file could mean. One too many costs a little room; one too few would be missed."""
        if not file.endswith((".yaml", ".json")):
            return set()
        found = set()
        for word in set(re.findall(r"[\w/-]+", re.sub(r"(?m)^\s*#.*", "", self.text(file)))):
            sheet_of_picture = word.rpartition("/")[0]
            found |= self.by_name.get(word.removeprefix("templates/"), set())
            found |= {page for page in self.by_name.get(sheet_of_picture, ()) if page.startswith("art/")}
        return found

    def needed_by(self, roots):
        needed, waiting = set(), list(roots)
        while waiting:
            if (file := waiting.pop()) not in needed:
                needed.add(file)
                waiting += self.references[file]
        return needed

    def setting(self, name):
        match = re.search(rf'\b{name}: *"?([^"\s,}}]+)', self.text("templates/Config/Main.yaml"))
        if not match:
            sys.exit(f"content/templates/Config/Main.yaml: packing needs the setting {name}")
        return match[1]

    def levels(self):
        columns, *rows = json.loads(re.sub(r",\s*\]", "]", self.text("MainSheets/Levels.json")))["values"]
        return [defaultdict(str, zip(columns, row)) for row in rows]


def find_roots(content):
    """The files that each bundle is there for."""
    roots = defaultdict(set)
    for file in content.files:
        for pattern, name in BUNDLE_NAMES:
            if match := re.fullmatch(pattern, file):
                roots[match.expand(name).lower()].add(file)
                break
    for animator in re.findall(r"resourcePath: *([\w/-]+)", content.text("scenes/config.yaml")):
        roots["ab_animators"] |= content.files & {f"animators/{animator}.yaml"}
    return roots


def shared_bundle_of(file):
    return "ab_shared_" + PurePosixPath(file).parts[1].partition(".")[0].lower()


def lay_out(content):
    """Gives the loose files, the files of each bundle, and the dependencies of each."""
    roots = find_roots(content)
    needs = {name: content.needed_by(files) for name, files in roots.items()}
    loose = content.needed_by(content.files.difference(*needs.values()))

    bundles = {name: roots[name] | (needs[name] - loose) for name in roots if SELF_CONTAINED.fullmatch(name)}
    always_there = loose | bundles[CONFIG_BUNDLE]
    wants = {name: needs[name] - always_there for name in roots if name not in bundles}
    users = Counter(file for files in wants.values() for file in files)

    dependencies = defaultdict(set)
    for name, files in wants.items():
        shared = {file for file in files - roots[name] if users[file] > 1}
        bundles[name] = roots[name] | (files - shared)
        for file in shared:
            bundles.setdefault(shared_bundle_of(file), set()).add(file)
            dependencies[name].add(shared_bundle_of(file))
    return loose, bundles, dependencies


def assign_packages(content):
    """The package of each bundle that a level asks for: that of the first such level. All others are shipped."""
    thresholds = [content.setting("sampleContentThresholdLevel"), content.setting("demoContentThresholdLevel")]
    prefixes = {"#level": "ab_", "#actors": "ab_", "#themes": "ab_theme_", "#locations": "ab_scene_"}
    packages, passed = {}, 0
    for level in content.levels():
        for column, prefix in prefixes.items():
            for name in level[column].split():
                packages.setdefault((prefix + name).lower(), PACKAGES[passed])
        passed += thresholds.count(level["#level"])
    if passed != len(thresholds):
        sys.exit(f"content/MainSheets/Levels.json: the threshold levels {' and '.join(thresholds)} need a row each")
    return packages


def write_bundle(file, entries, manifest):
    file.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(file, "w") as archive:
        for path, data in sorted(entries.items()):
            # An entry made this way has a fixed date, so the same content gives the same bytes.
            packed = path.endswith((".png", ".ogg"))
            archive.writestr(zipfile.ZipInfo(path), data, zipfile.ZIP_STORED if packed else zipfile.ZIP_DEFLATED)
    file.with_name(file.name + ".manifest").write_text(manifest)


def main(source, output):
    content = Content(source)
    loose, bundles, dependencies = lay_out(content)
    packages = assign_packages(content)
    host = output / "host" / content.setting("versionNumberString")
    folders = {package: host / package / BUNDLE_FOLDER for package in PACKAGES}
    folders[SHIPPED] = output / "content" / BUNDLE_FOLDER

    for stale in ("content", "host"):
        shutil.rmtree(output / stale, ignore_errors=True)
    for file in loose:
        (output / "content" / file).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(source / file, output / "content" / file, follow_symlinks=False)

    lines = {name: " ".join([name, *sorted(dependencies[name])]) + "\n" for name in sorted(bundles)}
    for name, files in bundles.items():
        entries = {file: (source / file).read_bytes() for file in files}
        write_bundle(folders[packages.get(name, SHIPPED)] / name, entries, lines[name])
    manifest = "".join(lines.values())
    write_bundle(folders[SHIPPED] / BUNDLE_FOLDER, {"AssetBundleManifest": manifest}, manifest)

    sizes = ""
    for package in PACKAGES[1:]:
        folder = folders[package]
        folder.mkdir(parents=True, exist_ok=True)
        sizes += f"{package} {sum(file.stat().st_size for file in folder.iterdir())}\n"
        (folder / "content.txt").write_text("".join(f"{name}\n" for name in lines if packages.get(name) == package))
    (output / "sizes.txt").write_text(sizes)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
