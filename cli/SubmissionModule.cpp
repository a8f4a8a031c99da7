// Loading the submission module: beside the executable, or where the build put it.
#include "cli/SubmissionModule.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/StatsTool.h"
#include "files/LoadedModule.h"

namespace zrk {

namespace {

// Begins with a slash because it is appended straight to a folder path.
constexpr const char* kModuleFile = "/libzrk_submission.so";

SubmissionEntry FindEntry() {
    const std::vector<std::string> candidates = {
        ExecutableFolder() + kModuleFile,
        std::string(ZRK_SUBMISSION_MODULE_BUILD_DIR) + kModuleFile,
    };
    // The cast checks nothing, so the exported function must keep exactly the SubmissionEntry
    // signature; a mismatch would still build and load.
    return reinterpret_cast<SubmissionEntry>(FindInModule(candidates, kSubmissionEntryName));
}

}  // namespace

int SubmitThroughModule(const SubmissionRequest& request) {
    // The lookup runs once, on the first call, and its result is kept, so a null entry makes later
    // calls fail without searching again.
    static const SubmissionEntry entry = FindEntry();
    if (entry == nullptr) {
        request.err << "zrk-stats: cannot submit: the submission module libzrk_submission.so is "
                       "neither beside zrk-stats nor in the build folder.\n";
        return kStatsToolSubmissionFailure;
    }
    return entry(request);
}

}  // namespace zrk
