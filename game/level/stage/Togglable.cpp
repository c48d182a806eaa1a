/*
 * Switches scenery on a script's request. Togglable shows one child and keeps its index in state;
 * the other two kinds set active flags and leave state alone. An empty newState means the next
 * child or the reverse of the present flag.
 */
#include "game/level/stage/Togglable.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"

namespace qs {
namespace {

const Registration<Togglable> registration("Togglable");
const Registration<ObjectTogglable, Togglable> objectRegistration("ObjectTogglable");
const Registration<SimpleTogglable, Togglable> simpleRegistration("SimpleTogglable");

// Affects only the wording of a warning: "+12" and "-3" pass, "-" and "1a" do not.
bool LooksLikeInteger(std::string_view text)
{
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

} // namespace

void Togglable::Reset()
{
    if (Object()->ChildCount() == 0) {
        M::DM()->LogWarning("Use SimpleTogglable Component for this object " + Name());
        return;
    }
    for (const Ref<SceneObject>& child : Object()->Children()) child->SetActive(child->SiblingIndex() == 0);
    state = 0;
}

void Togglable::Toggle(const std::string& newState)
{
    if (Object()->ChildCount() == 0) return;
    if (!newState.empty()) {
        for (const Ref<SceneObject>& child : Object()->Children()) {
            // A name that no child has hides them all and leaves state as it was.
            child->SetActive(child->Name() == newState);
            if (child->IsActiveSelf()) state = child->SiblingIndex();
        }
    } else if (state + 1 < Object()->ChildCount()) {
        // With three children, state goes 0, 1, 2, and the next call takes the branch below, back
        // to 0.
        Object()->Child(state)->SetActive(false);
        Object()->Child(++state)->SetActive(true);
    } else {
        Reset();
    }
}

void ObjectTogglable::Describe(Schema<ObjectTogglable>& schema)
{
    schema.Field("objectsToToggle", &ObjectTogglable::objectsToToggle);
}

void ObjectTogglable::Toggle(const std::string& newState)
{
    const bool on = MeansOn(newState);
    for (const Ref<SceneObject>& listed : objectsToToggle) {
        if (listed) listed->SetActive(on);
        else M::DM()->LogWarning(Name() + " : Objects To Toggle contains null.");
    }
}

bool ObjectTogglable::MeansOn(const std::string& newState) const
{
    // The flag reversed is this object's own, not that of the listed objects.
    if (newState.empty()) return !Object()->IsActiveSelf();
    // Only 1 means on: 0 and 2 both give off, without a warning.
    if (const std::optional<int> number = ParseInt(newState)) return number == 1;
    M::DM()->LogTimelineWarning(LooksLikeInteger(newState) ? "TOGGLE illegal state: " : "TOGGLE cannot find state",
                                newState);
    return false;
}

void SimpleTogglable::Describe(Schema<SimpleTogglable>& schema)
{
    schema.Field("initState", &SimpleTogglable::initState);
}

void SimpleTogglable::Toggle(const std::string& newState)
{
    // Here 2 means on, unlike in ObjectTogglable, and text that is no number means off.
    Object()->SetActive(newState.empty() ? !Object()->IsActiveSelf() : ParseInt(newState).value_or(0) != 0);
}

} // namespace qs
