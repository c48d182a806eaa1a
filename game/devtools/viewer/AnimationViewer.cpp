/*
 * Opens a row of looping animations for an actor and skeleton picked from two dropdowns, and keeps
 * the set of open rows in the preferences. `Populate` is the one way in, both for the button and
 * for the rows reopened on the first frame: it opens the actor's bundle, reads skeleton and look
 * from the actor's template, and lets an `AnimationViewerList` build the cells. `horizontalLists`
 * is the state the other methods share, and whatever adds or removes a row must call
 * `UpdatePreferences` afterwards. The bundles stay open until `Clear`, which closes the rows
 * first.
 */
#include "game/devtools/viewer/AnimationViewer.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/viewer/AnimationViewerList.h"
#include "game/level/LevelManager.h"
#include "game/packages/Bundles.h"
#include "game/simulation/actors/Actor.h"
#include "game/ui/UIManager.h"

#include <set>

namespace qs {

namespace {

const Registration<AnimationViewer> registration("AnimationViewer");

/// Follows each entry in the preferences.
constexpr char separator = '@';

Asset<SkeletonData> SkeletonOf(const Actor& actor, int index)
{
    using Type = Actor::SkeletonType;
    // An index outside the range, such as -1 or the value of `Default` itself, falls back to `S`.
    // The index can come from stored text, so it has to be checked before the cast.
    const Type type = index >= 0 && index < static_cast<int>(Type::Default) ? static_cast<Type>(index) : Type::S;
    const Asset<SkeletonData> skeleton = actor.GetSkeletonDataAsset(type);
    // An actor need not have a skeleton of each type. The result may still be none, which
    // `AnimationViewerList::Fill` accepts.
    return skeleton ? skeleton : actor.defaultSkeleton;
}

} // namespace

void AnimationViewer::Describe(Schema<AnimationViewer>& schema)
{
    schema.Field("slotListTemplate", &AnimationViewer::slotListTemplate)
        .Field("slotTemplate", &AnimationViewer::slotTemplate)
        .Field("horizontalListParent", &AnimationViewer::horizontalListParent)
        .Field("populateButton", &AnimationViewer::populateButton)
        .Field("clearButton", &AnimationViewer::clearButton)
        .Field("changeScreenButton", &AnimationViewer::changeScreenButton)
        .Field("animationFilter", &AnimationViewer::animationFilter)
        .Field("actorDropdown", &AnimationViewer::actorDropdown)
        .Field("skeletonDropdown", &AnimationViewer::skeletonDropdown)
        .Operation("Hide", &AnimationViewer::Hide);
}

void AnimationViewer::Show()
{
    Object()->SetActive(true);
    M::LM()->PauseGame(false);
}

void AnimationViewer::Hide()
{
    Object()->SetActive(false);
    // Through the UI manager, so that a pausing popup still open keeps the game still.
    M::UI()->ResumeGame();
}

void AnimationViewer::OnFirstFrame()
{
    animationFilter->onValueChanged.Add(this, &AnimationViewer::FilterAnimations);
    // The dropdowns are read at the click, not when the listener is added.
    populateButton->onClick.Add(this, [this] { Populate(actorDropdown->SelectedText(), skeletonDropdown->Value()); });
    clearButton->onClick.Add(this, &AnimationViewer::Clear);
    changeScreenButton->onClick.Add(this, &AnimationViewer::ChangeScreen);
    ListActors();
    ReopenRows();
}

void AnimationViewer::ListActors() const
{
    // The set drops the repeats of actors who appear in several levels and puts the names in order
    // for the dropdown.
    std::set<std::string> names;
    for (const auto& [id, level] : M::MM()->LevelSheet()->rows) names.insert(level.actors.begin(), level.actors.end());
    actorDropdown->SetOptions({names.begin(), names.end()});
}

void AnimationViewer::ReopenRows()
{
    // Both texts are read in full before the loop, because each `Populate` rewrites the
    // preferences with just the rows opened so far. The texts "a@b@" and "0@2@" reopen a with
    // skeleton 0 and b with skeleton 2. Entries pair up by position as far as the shorter list
    // goes, and one with an empty name or an index that is no number is skipped.
    const std::vector<std::string> actors = Split(Preferences::GetText(C::VIEWER_ACTORS_KEY), separator);
    const std::vector<std::string> skeletons = Split(Preferences::GetText(C::VIEWER_SKELETONS_KEY), separator);
    for (std::size_t i = 0; i < std::min(actors.size(), skeletons.size()); ++i) {
        if (const std::optional<int> index = ParseInt(skeletons[i]); index && !actors[i].empty())
            Populate(actors[i], *index);
    }
}

void AnimationViewer::Populate(const std::string& actorName, int skeletonIndex)
{
    const std::string templateName = C::GetActorTemplateName(actorName);
    // Opened before the template is loaded from it, and on the viewer's own shelf, so that `Clear`
    // can unload the viewer's bundles together.
    Bundles::OpenAssetBundle(C::ASSET_BUNDLE_PREFIX + templateName, Bundles::Shelf::Viewer);
    const Ref<SceneObject> figure = LoadTemplate("Actors/" + templateName);
    if (!figure) return M::DM()->LogWarning("The animation viewer has no actor template Actors/" + templateName);

    const Ref<AnimationViewerList> row =
        Instantiate(slotListTemplate, horizontalListParent)->GetComponent<AnimationViewerList>();
    row->SetSubject(actorName, skeletonIndex);
    row->closeButton->onClick.Add(this, [this, row] { DestroyViewerList(row); });
    horizontalLists.push_back(row);

    const Ref<Actor> actor = figure->GetComponent<Actor>();
    const Ref<SkeletonAnimation> puppet = figure->FindInChildren<SkeletonAnimation>(Include::Inactive);
    // The template itself is not put into the scene; it is read for its skeleton and look. If it
    // lacks an actor or a puppet, the row stays open without cells and is remembered like the
    // others.
    if (actor && puppet) row->Fill(slotTemplate, SkeletonOf(*actor, skeletonIndex), puppet->Look());
    UpdatePreferences();
}

// The row is taken by value because `Clear` passes the last element of the very list it is removed
// from. Removal comes before the preferences are written, or the closed row would be saved again.
void AnimationViewer::DestroyViewerList(Ref<AnimationViewerList> row)
{
    RemoveFirst(horizontalLists, row);
    UpdatePreferences();
    Destroy(row->Object());
}

void AnimationViewer::Clear()
{
    while (!horizontalLists.empty()) DestroyViewerList(horizontalLists.back());
    // The rows go first, since their cells show skeletons that came from these bundles. Closing
    // them has also emptied the stored lists, so nothing reopens in the next run.
    Bundles::Unload(Bundles::Shelf::Viewer);
    ReleaseUnusedResources();
}

void AnimationViewer::ChangeScreen()
{
    if (Device::DisplayCount() < 2) return;
    // Displays count from zero, so 1 is the second. The button is hidden afterwards, as there is
    // no way back from here.
    Screen::MoveToDisplay(1);
    changeScreenButton->Object()->SetActive(false);
}

void AnimationViewer::UpdatePreferences() const
{
    // Two parallel lists, in which the n-th entries belong to the same row. The separator follows
    // the last entry too, so rows a with 0 and b with 2 give "a@b@" and "0@2@", the form
    // `ReopenRows` reads.
    std::string actors, skeletons;
    for (const Ref<AnimationViewerList> row : horizontalLists) {
        actors += row->actorName + separator;
        skeletons += row->skeletonName + separator;
    }
    Preferences::SetText(C::VIEWER_ACTORS_KEY, actors);
    Preferences::SetText(C::VIEWER_SKELETONS_KEY, skeletons);
}

void AnimationViewer::FilterAnimations() const
{
    for (const Ref<AnimationViewerList> row : horizontalLists) row->Filter(animationFilter->GetText());
}

} // namespace qs
