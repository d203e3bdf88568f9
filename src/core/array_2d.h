/*
 * Stores a grid in one flat vector, with the cells of one x side by side, so a walk with z in the
 * inner loop reads memory in order.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Ostrevan::inline Tool {

// A rectangle of cells, indexed `grid(x, z)`. For flags, use uint8_t cells.
template <class T>
class Array2D {
public:
    Array2D() = default;
    // Negative sizes count as 0. The cell count is multiplied as size_t, so it does not overflow
    // int.
    Array2D(int sizeX, int sizeZ, const T& value = {})
        : _sizeX(std::max(sizeX, 0)), _sizeZ(std::max(sizeZ, 0)), _cells(static_cast<size_t>(_sizeX) * _sizeZ, value) {}

    int sizeX() const { return _sizeX; }
    int sizeZ() const { return _sizeZ; }
    bool empty() const { return _cells.empty(); }
    bool Contains(int x, int z) const { return x >= 0 && x < _sizeX && z >= 0 && z < _sizeZ; }
    void Fill(const T& value) { std::fill(_cells.begin(), _cells.end(), value); }

    // Does not check bounds; use Contains first when in doubt. With sizeZ 4, cell (2, 1) is at 2 *
    // 4 + 1 = 9.
    T& operator()(int x, int z) { return _cells[static_cast<size_t>(x) * _sizeZ + z]; }
    const T& operator()(int x, int z) const { return _cells[static_cast<size_t>(x) * _sizeZ + z]; }
    bool operator==(const Array2D&) const = default;

private:
    // Both sizes must stay declared before _cells, whose initialiser reads them.
    int _sizeX = 0;
    int _sizeZ = 0;
    std::vector<T> _cells;
};

}  // namespace Ostrevan::inline Tool
