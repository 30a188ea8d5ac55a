#pragma once

namespace content {

/// What the front screens stand before: the harbour, a boat under sail, and a "Main Camera" that keeps the boat in the
/// right third of the picture. It carries on from one scene to the next.
void BuildBackdrop();

}  // namespace content
