/*
 * Wires the penalty summary window's menu: saving as text or HTML under the game's report name
 * tagged "Pen", or printing its summary text after a confirming prompt.
 */
#include "game/flow/frm_pen_sum.h"

#include "postgame/report_files.h"

FrmPenSum::FrmPenSum(Program& a) : SummaryWindow(a, "Penalty Summary", "PENALTY SUMMARY"), app(a) {
    mnuSave.Click = [this] { OpenReportWriter(app, Report::PenaltyText, GameReportName(app, "Pen")); };
    mnuSaveHTML.Click = [this] { OpenReportWriter(app, Report::PenaltyHtml, GameReportName(app, "Pen")); };
    mnuPrint.Click = [this] { PrintSummaryText(*this, txtCom, "Print Penalty Ssummary?", "Rinkora-Penalty Summary"); };
}
