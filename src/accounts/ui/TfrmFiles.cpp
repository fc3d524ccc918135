/*
 * Lists one user's checkbook files with their begin and current balances plus totals, and lets the
 * user edit, delete, set bank details for, or choose a file. files_ holds the records in grid row
 * order and is refilled by reload after each change; every action finds its record through the
 * selected row. Closing sets outcome_: Ok names the selected file, and Cancel leaves it unset.
 * When no file exists, both first create an untitled one. Cancel is refused once the open file has
 * been deleted.
 */
#include "accounts/ui/TfrmFiles.h"

#include "accounts/Files.h"
#include "accounts/ui/TfrmBankDetails.h"
#include "accounts/ui/TfrmFile.h"
#include "ledger/Clock.h"
#include "ledger/DateText.h"
#include "ledger/SettingsStore.h"
#include "ledger/Startup.h"
#include "ledger/ui/GridLook.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::ui {

namespace {}

TfrmFiles::TfrmFiles(db::Database& db, UserRecord user, QString openFileId, Prompter& prompter,
                     SettingsStore& settings, const Clock& clock, QWidget* parent)
    : QDialog(parent), db_(db), user_(std::move(user)), openFileId_(std::move(openFileId)),
      prompter_(prompter), settings_(settings), clock_(clock), grid_(new QTableView(this)),
      model_(new QStandardItemModel(this)), footer_(new QLabel(this)) {
    setWindowTitle(tr("Files for %1").arg(user_.name));
    model_->setHorizontalHeaderLabels({tr("File Name"), tr("File Date"), tr("Begin Balance"), tr("Balance")});
    grid_->setModel(model_);
    setUpListGrid(grid_, settings);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QTableView::doubleClicked, this, &TfrmFiles::editFile);
    // The context menu offers the same three actions as the buttons, each acting on the current
    // row.
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(tr("Edit"), this, &TfrmFiles::editFile);
        menu.addAction(tr("Delete"), this, &TfrmFiles::deleteFile);
        menu.addAction(tr("Bank Details..."), this, &TfrmFiles::bankDetails);
        menu.exec(grid_->viewport()->mapToGlobal(p));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    footer_->setAlignment(Qt::AlignRight);
    layout->addWidget(footer_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* edit = buttons->addButton(tr("Edit"), QDialogButtonBox::ActionRole);
    auto* remove = buttons->addButton(tr("Delete"), QDialogButtonBox::ActionRole);
    auto* bank = buttons->addButton(tr("&Bank Details..."), QDialogButtonBox::ActionRole);
    bank->setToolTip(tr("What the selected file's checks print about its account"));
    // These buttons never become default when focused, so Enter keeps reaching Ok.
    edit->setAutoDefault(false);
    remove->setAutoDefault(false);
    bank->setAutoDefault(false);
    connect(bank, &QPushButton::clicked, this, &TfrmFiles::bankDetails);
    connect(edit, &QPushButton::clicked, this, &TfrmFiles::editFile);
    connect(remove, &QPushButton::clicked, this, &TfrmFiles::deleteFile);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmFiles::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmFiles::reject);
    layout->addWidget(buttons);
    const int dpi = logicalDpiY();
    // The size is read with the same dpi value that done() writes it with.
    resize(settings.read(keys::filesWindow.width, dpi), settings.read(keys::filesWindow.height, dpi));
    // The first fill selects the file open in the program, or the first row when that file is not
    // listed.
    reload(openFileId_);
}

// Balances are recomputed from the database each time. The model and files_ are rebuilt in the
// same order, so row i shows files_[i], which select and selectedFileId rely on.
void TfrmFiles::reload(const QString& keep) {
    files_ = CheckbookFiles(db_, user_.userId).computeBalances();
    model_->removeRows(0, model_->rowCount());
    Money begin;
    Money balance;
    const QLocale locale;
    for (const FileRecord& f : files_) {
        auto* beginItem = new QStandardItem(f.beginBal.toCurrency(locale));
        auto* balanceItem = new QStandardItem(f.balance.toCurrency(locale));
        beginItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        balanceItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->appendRow({new QStandardItem(f.fileName),
                           new QStandardItem(locale.toString(f.fileDate, shortDateFormat(locale))), beginItem,
                           balanceItem});
        // The footer totals sum begin and current balances over every listed file.
        begin += f.beginBal;
        balance += f.balance;
    }
    footer_->setText(
        tr("Begin Balance %1    Balance %2").arg(begin.toCurrency(locale), balance.toCurrency(locale)));
    select(keep);
}

// Selects the given file's row. An id not in the list selects the first row, and an empty list
// selects nothing.
void TfrmFiles::select(const QString& fileId) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (files_[i].fileId == fileId) {
            grid_->selectRow(int(i));
            return;
        }
    }
    if (!files_.empty()) {
        grid_->selectRow(0);
    }
}

QString TfrmFiles::selectedFileId() const {
    const QModelIndex i = grid_->currentIndex();
    // No current index, or a row past the end of files_, gives an empty id.
    return i.isValid() && std::size_t(i.row()) < files_.size() ? files_[std::size_t(i.row())].fileId
                                                               : QString();
}

int TfrmFiles::rowCount() const {
    return int(files_.size());
}

QString TfrmFiles::footerText() const {
    return footer_->text();
}

// Works on a copy of the selected record; with nothing matched, no dialog opens.
void TfrmFiles::editFile() {
    std::optional<FileRecord> file;
    for (const FileRecord& f : files_) {
        if (f.fileId == selectedFileId()) {
            file = f;
        }
    }
    // A save that fails opens the dialog again with what the user typed.
    while (file) {
        TfrmFile dialog(db_, *file, prompter_, clock_, this);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        file = dialog.file();
        // The dialog has no save callback, so the write happens here after it closes. Cancel on a
        // reopened dialog returns without reloading, leaving that edit unsaved.
        if (guarded(prompter_, [&] { CheckbookFiles(db_, user_.userId).save(*file); })) {
            break;
        }
    }
    if (file) {
        // After a successful save the grid is rebuilt with the edited file still selected.
        guarded(prompter_, [&] { reload(file->fileId); });
    }
}

// Opens the bank details window for the selected file; with no selection it does nothing.
void TfrmFiles::bankDetails() {
    for (const FileRecord& f : files_) {
        if (f.fileId == selectedFileId()) {
            editBankDetails(db_, f.fileId, f.fileName, prompter_, this);
            return;
        }
    }
}

void TfrmFiles::deleteFile() {
    const QString id = selectedFileId();
    // Nothing happens with no selection or when the user declines the confirmation.
    if (id.isEmpty() ||
        !prompter_.confirm(tr("Are you sure you want to Delete this Checkbook Register File?"))) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool deleted = guarded(prompter_, [&] { CheckbookFiles(db_, user_.userId).remove(id); });
    QApplication::restoreOverrideCursor();
    if (deleted) {
        // Once the open file is deleted the flag stays set for the life of the window, so Cancel
        // stays refused even after later changes.
        openFileDeleted_ = openFileDeleted_ || id == openFileId_;
        // The deleted row is gone, so reload falls back to the first remaining file.
        guarded(prompter_, [&] { reload({}); });
    }
}

// Writes a file named by untitledFileName, dated today with default balances, and returns the
// record that save was given. Both closing paths use it when the user has no file.
FileRecord TfrmFiles::untitledFile() const {
    FileRecord f{{}, user_.userId, untitledFileName(), clock_.today(), Money(), Money()};
    CheckbookFiles(db_, user_.userId).save(f);
    return f;
}

// With files present, Ok only records the selected id. With none, a file dialog opens on an
// untitled record dated today: Ok there takes the typed record, and Cancel writes the plain
// untitled one. A record still without an id is written, then reload selects it so outcome_ picks
// it up.
void TfrmFiles::accept() {
    const bool passed = guarded(prompter_, [this] {
        if (files_.empty()) {
            TfrmFile dialog(db_, FileRecord{{}, user_.userId, untitledFileName(), clock_.today(), {}, {}},
                            prompter_, clock_, this);
            FileRecord created = dialog.exec() == QDialog::Accepted ? dialog.file() : untitledFile();
            if (created.fileId.isEmpty()) {
                CheckbookFiles(db_, user_.userId).save(created);
            }
            reload(created.fileId);
        }
    });
    // A failed step keeps the window open with outcome_ unchanged.
    if (passed) {
        outcome_ = selectedFileId();
        QDialog::accept();
    }
}

// QDialog's accept and reject both end here, so the window size is saved on every close, with the
// current dpi value.
void TfrmFiles::done(int result) {
    const int dpi = logicalDpiY();
    settings_.write(keys::filesWindow.width, width(), dpi);
    settings_.write(keys::filesWindow.height, height(), dpi);
    QDialog::done(result);
}

// With files present, Cancel closes with no outcome so the current file stays, unless the open
// file was deleted; then the user must pick another file and press Ok. With no files, an untitled
// one is created and becomes the outcome.
void TfrmFiles::reject() {
    if (!files_.empty()) {
        if (openFileDeleted_) {
            prompter_.error(tr("You deleted the open file. Choose another File and click OK."));
            return;
        }
        QDialog::reject();
        return;
    }
    if (guarded(prompter_, [this] { outcome_ = untitledFile().fileId; })) {
        QDialog::reject();
    }
}

} // namespace tv::ui
