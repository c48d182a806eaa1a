#pragma once

#include "game/ui/Menu.h"

namespace qs {

class Button;
class Text;

/// The menu over the collectibles' room: the player's coins and the way back to the map.
class CollectiblesMenu : public Menu {
public:
    static void Describe(Schema<CollectiblesMenu>& schema);

    void Init() override;
    void OnClick();
    void UpdateCoinsCount();
    void UpdateCoinsCount(int count);

    Ref<Button> mapButton;

private:
    Ref<Text> coinsCount;
};

} // namespace qs
