// zrk-stats --send through the submission module, which the tool loads only when it submits.
#pragma once

#include "cli/SubmissionRequest.h"

namespace zrk {

/// Submits as the module's entry point does and gives its exit status; when the module cannot
/// be loaded, says so on `request.err` and gives kStatsToolSubmissionFailure.
int SubmitThroughModule(const SubmissionRequest& request);

}  // namespace zrk
