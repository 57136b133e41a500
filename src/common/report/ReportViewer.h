#pragma once
// The preview window of every report: pages through it, zooms, prints it and saves it as PDF.
#include "common/report/PageModel.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QToolButton;

namespace report {

class ReportViewer : public QDialog {
    Q_OBJECT
public:
    explicit ReportViewer(PageModel model, QWidget *parent = nullptr);

    const PageModel &pages() const { return model_; }
    int pageCount() const { return int(model_.pages.size()); }
    int currentPage() const { return current_; } // 0-based
    void showPage(int index);                    // clamped to the pages there are
    double zoom() const;
    void print();
    void savePdf();

private:
    QToolButton *addButton(const QString &name, const QString &text, const QString &tip);
    void refresh();

    PageModel model_;
    int current_ = 0;
    QToolButton *first_ = nullptr;
    QToolButton *previous_ = nullptr;
    QToolButton *next_ = nullptr;
    QToolButton *last_ = nullptr;
    QLabel *pageNumber_ = nullptr;
    QComboBox *zoomBox_ = nullptr;
    QLabel *pageImage_ = nullptr;
};

// Shows the pages in the viewer, modally; returns when it is closed, after running onClose
// (the caller's closing steps, such as closing the database), however the viewer was closed.
void showReport(const PageModel &model, const std::function<void()> &onClose = {});

} // namespace report
