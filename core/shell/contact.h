#pragma once
// The e-mail address at which the makers of Karvolint can be reached. It stays empty until the
// owners give one; while it is empty the About box shows the contact label without a link.

namespace karvolint {

inline constexpr const char* kContactAddress = "";

}  // namespace karvolint
