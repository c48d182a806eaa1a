/*
 * Enters modules in the event system's list while they are enabled; a module enabled again goes to
 * the end and so takes over.
 */
#include "engine/ui/events/InputModule.h"

#include "engine/scene/Schema.h"
#include "engine/ui/events/EventSystem.h"

namespace qs {

namespace {
const Registration<StandardInputModule> registration("StandardInputModule");
}

void InputModule::OnEnabled() { EventSystem::Current().AddModule(this); }

void InputModule::OnDisabled() { EventSystem::Current().RemoveModule(this); }

void StandardInputModule::Process() { EventSystem::Current().ProcessMouseAndTouch(); }

} // namespace qs
