/*
 * Reports whether a family's table actually holds a pointer for each operation, so the registry
 * test can compare it with notWritten.
 */
#include "core/games/game_ops.h"

namespace karvolint {

// All bits are set and all pointers are null, so each operation reads as neither written nor
// present.
constexpr GameOps kNothingWritten = {kAllOperations};

bool GameOps::Has(Operation op) const
{
    switch (op) {
        case Operation::Deal:
            return deal != nullptr;
        case Operation::Layout:
            return layout != nullptr;
        case Operation::Scene:
            return scene != nullptr;
        case Operation::HitTest:
            return hitTest != nullptr;
        case Operation::DealShow:
            return dealShow != nullptr;
        case Operation::Engine:
            return engine != nullptr;
        case Operation::DealEnd:
            return dealEnd != nullptr;
    }
    return false;
}

}  // namespace karvolint
