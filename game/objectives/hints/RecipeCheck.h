#pragma once

namespace qs {

/// Reports to the debug log what would confuse the hints in the loaded level: items that can be made in two ways, and
/// piles that nothing restocks. It changes nothing.
void CreateReceiptTree();

} // namespace qs
