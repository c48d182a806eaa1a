#pragma once

#include "game/simulation/operatives/ServicePoint.h"

namespace qs {

class BubbleSpeaker;

/// The service point of an `OrderTargetSimple`: a timed job, or a short talk with the customer.
class SimpleServicePoint : public ServicePoint {
public:
    struct Dialogue {
        static void Describe(Schema<Dialogue>& schema);

        bool wasUsed = false;
        bool operativeFirst = true;
        std::vector<std::string> operativeTexts, customerTexts;
    };

    static void Describe(Schema<SimpleServicePoint>& schema);

    /// The first dialogue not yet used, if any.
    Dialogue* GetAutoDialog();
    /// Hides the anchor's bubble, when it shows one.
    static void HideBubble(Ref<BubbleSpeaker> anchor);

    std::vector<Dialogue> dialogues;
    bool hideWhileWorking = false;

private:
    Routine Interaction(Ref<Operative> worker) override;
    void UnlockNextTarget() override;

    /// The dialogue for the customer, if any, which is marked as used.
    std::optional<Dialogue> TakeDialogue();
    Routine Talk(Ref<Operative> worker, Dialogue dialogue);
    bool IsHiddenWithoutOrder() const;
    /// Only with `hideWhileWorking`.
    void ShowOwnSprite(bool show) const;
};

} // namespace qs
