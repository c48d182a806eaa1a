#pragma once

#include "game/ui/effects/FlyingObject.h"

// The bubbles and flying pictures with which the simulation shows the player what is going on.
namespace qs {

class Bubble;
class BubbleSpeaker;
class Item;

/// None unless the speaker's last bubble is still open and still its own: closed bubbles go to other speakers.
Ref<Bubble> ShownBubbleOf(Ref<BubbleSpeaker> speaker);
void HideBubbleOf(Ref<BubbleSpeaker> speaker);

/// Sends the item's picture from one place in the world to another.
Ref<FlyingObject> FlyItem(const Item& item, Vec3 from, Vec3 to, std::function<void()> onArrival,
                          FlyingObject::FadeType fade = FlyingObject::FadeType::None);

} // namespace qs
