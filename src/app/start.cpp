#include "app/program.h"

#include "platform/files/files.h"
#include "shell/frm_intro.h"
#include "shell/pictures.h"

// The start-up window opens the road to the main menu; nothing runs before its load.
void Program::start(const std::string& folderProblem) {
    // Without a folder to keep the leagues in there is nothing to play: the user learns why
    // and the program ends before any window opens.
    if (!folderProblem.empty()) {
        dispatch([&] {
            MsgBox(folderProblem, ui::vbCritical);
            End();
        });
        return;
    }
    dispatch([this] { frmIntro().Show(); });
    // The windows still work without their pictures; the user learns why they are blank.
    std::vector<std::string> missing = MissingPictures(files::ShippedFolder());
    if (missing.empty()) return;
    std::string list;
    for (const std::string& name : missing) list += "\r\n" + path(name);
    dispatch([&] {
        MsgBox("Some of the program's pictures are missing or cannot be read, so its windows show without them:" + list);
    });
}
