#pragma once

#include "engine/ui/grid.h"
#include "engine/ui/label.h"

namespace Ostrevan::Outgame {

// The preview of the starter pack's bundle on its goods button: gems, gold, tokens and keys, each with its count. It
// fills itself once, the first time it is shown; the bundle is the table's and does not change.
class GoodsButton_StarterPack : public Component {
public:
    OSV_FIELDS(Optional(_grid), Optional(_gem), Optional(_gemNum), Optional(_gold), Optional(_goldNum),
               Optional(_token), Optional(_tokenNum), Optional(_key), Optional(_keyNum), Optional(_doubleKey),
               Optional(_doubleKeyNum))

private:
    void OnEnable() override;
    void Fill();

    Handle<Grid> _grid;
    Handle<Node> _gem, _gold, _token, _key, _doubleKey;
    Handle<Label> _gemNum, _goldNum, _tokenNum, _keyNum, _doubleKeyNum;
    bool _valid = false;
};

}  // namespace Ostrevan::Outgame
