/*
 * Fits nodes to the size of a widget by setting their local scale, comparing sizes each frame and
 * acting on a difference.
 */
#include "outgame/shell/widgets/scalers.h"

namespace Ostrevan::Outgame {

void SafeAreaGrid::Refresh() {
    if (!grid || grid->maxPerLine <= 0 || !widget || (widget->width() == _width && widget->height() == _height)) return;
    const int cells = static_cast<int>(grid->GetChildList().size());
    // Returns before the size is stored, so an empty grid is tried again on the next frame.
    if (cells == 0) return;
    _width = widget->width();
    _height = widget->height();

    // Rounds up: 7 cells at 3 per line give (7 + 2) / 3 = 3 lines.
    const int lines = (cells + grid->maxPerLine - 1) / grid->maxPerLine;
    const Vec2 counts = grid->arrangement == Grid::Arrangement::Horizontal ? Vec2(grid->maxPerLine, lines)
                                                                           : Vec2(lines, grid->maxPerLine);
    const Vec2 fit = Vec2(_width, _height) / (grid->cell * counts);
    // The smaller ratio is used for both axes, so neither overflows and the cells keep their
    // shape.
    node()->SetLocalScale({Vec2(std::min(fit.x, fit.y)), 1});
}

void RatioOfWidget::OnCreate() {
    if (widget) _initialSize = widget->localSize();
}

void RatioOfWidget::OnLateUpdate() {
    const int axis = verticalRatio ? 1 : 0;
    if (!widget || _initialSize[axis] == 0) return;
    if (widget->localSize() != _initialSize) {
        // Saved only on the first change, so that later ones do not take a replaced scale for the
        // original.
        if (!_originalScale) _originalScale = node()->LocalScale();
        node()->SetLocalScale(Vec3(widget->localSize()[axis] / _initialSize[axis]));
    } else if (_originalScale) {
        node()->SetLocalScale(*std::exchange(_originalScale, std::nullopt));
    }
}

}  // namespace Ostrevan::Outgame
