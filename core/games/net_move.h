#pragma once
// One move for the network partner, as the engines put it into their outbox and take it from the
// partner: a card code or a special value, and the kind of the move (each family numbers its kinds).

namespace karvolint {

struct NetMove {
    int value = 0;
    int kind = 0;

    bool operator==(const NetMove&) const = default;
};

}  // namespace karvolint
