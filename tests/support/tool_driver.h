#pragma once
// Drives a league tool window as the user does: the main menu item that opens it, a click
// on a data file of its list, a click on a team or any other listed item.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "shell/frm_main.h"

namespace tool_driver {

// Selects the item of that text (after `occurrence` earlier ones of it) by its index; a
// missing item fails the test.
inline void Pick(const std::vector<std::string>& items, const std::string& item, const std::function<void(int)>& select,
                 int occurrence = 0) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item && occurrence-- == 0) return select(static_cast<int>(i));
    ADD_FAILURE() << item << " is not listed";
}

// A list, combo box or file list: its item of that text clicked.
template <class List>
void Choose(List& list, const std::string& item, int occurrence = 0) {
    Pick(list.items(), item, [&](int i) { list.userSelect(i); }, occurrence);
}

// The main menu shown and its item clicked.
inline void FromMainMenu(Program& app, ui::MenuItem FrmMain::*item) {
    FrmMain& menu = app.frmMain();
    app.dispatch([&] { menu.Show(); });
    (menu.*item).userClick();
}

// The file list read again (a test may have written the file since), then the file chosen.
template <class Tool>
void ChooseFile(Tool& w, const std::string& file) {
    w.filData.Refresh();
    Choose(w.filData, file);
}

}  // namespace tool_driver
