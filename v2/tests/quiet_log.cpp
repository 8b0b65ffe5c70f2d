// The core tests run with a log target that drops every message, so that the
// debug traces of the analysis do not flood the output. Tests that read the
// traces install their own target for a while.
#include <gtest/gtest.h>
#include <wx/log.h>

namespace {

class DropAll : public wxLog {
  protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override {}
};

class QuietLogEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { delete wxLog::SetActiveTarget(new DropAll); }
    void TearDown() override { delete wxLog::SetActiveTarget(nullptr); }
};

const auto* const kQuietLog = ::testing::AddGlobalTestEnvironment(new QuietLogEnvironment);

}  // namespace
