#include "engine/render/batch_2d.h"

namespace Ostrevan::inline Engine {
namespace {

// Never destroyed, since batches in other statics sign off while the program ends.
std::vector<Batch2D*>& Living() {
    static auto& batches = *new std::vector<Batch2D*>();
    return batches;
}

}  // namespace

Batch2D::Batch2D() {
    Living().push_back(this);
}

Batch2D::~Batch2D() {
    std::erase(Living(), this);
}

const std::vector<Batch2D*>& Batch2D::All() {
    return Living();
}

}  // namespace Ostrevan::inline Engine
