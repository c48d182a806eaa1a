#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Customer;

/// The visible hint: an arrow that the hint manager puts on its target.
class HintPointer : public Component {
public:
    /// In autoplay this also clicks the target.
    void DisplayHint(Ref<Component> target, Ref<Customer> helped, bool show);
    void Hide();
    bool IsActive() const { return Object()->IsActiveSelf(); }
    /// Clicks the target as the player would.
    void Autoplay() const;

    Ref<Component> currentHintTarget;
    /// Whom the hint helps.
    Ref<Customer> customer;

private:
    void Show();
    void LateUpdate() override;
};

/// Marks where the pointer stands when it points at `target`.
class HintPoint : public Component {
public:
    static void Describe(Schema<HintPoint>& schema);

private:
    void Update() override;
    void Register();

    Ref<SceneObject> target;
};

} // namespace qs
