#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// Fades, or takes out of use, everything on and below its object.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Off: the controls below act as if they were not interactable.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Off: the pointer passes through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace qs
