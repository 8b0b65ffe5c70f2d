// A message dialog that shows the icon its style names (wxICON_QUESTION,
// wxICON_INFORMATION, ...): a GTK 3 message dialog draws none. It is the
// toolkit's dialog otherwise, and stays seen by the toolkit's modal-dialog
// hook (wxTEST_DIALOG).
#pragma once

#include <wx/msgdlg.h>

typedef struct _GSignalInvocationHint GSignalInvocationHint;
typedef struct _GValue GValue;

class IconMessageDialog : public wxMessageDialog {
  public:
    using wxMessageDialog::wxMessageDialog;
    int ShowModal() override;

  private:
    // The GTK dialog is made inside the toolkit's ShowModal: the icon goes in
    // when it is shown.
    static int onShow(GSignalInvocationHint*, unsigned count, const GValue* params, void* self);
    void addIcon();
};
