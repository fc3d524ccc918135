#pragma once

#include <QDialog>
#include <functional>

class QProgressBar;
class QPushButton;

namespace tv {
class Prompter;
}

namespace tv::tessafix {

class UtilitySession;

// Reads an older backup archive into the data folder (its reader lives elsewhere and is handed in).
using Restore001 =
    std::function<void(Prompter& prompter, const QString& dataFolder, const QString& startFolder,
                       const std::function<void(int percent)>& progress)>;

// The data utility's one window: the command buttons, the progress bar and a pop-up menu. Every
// command runs here, modal, guarded, with the buttons off meanwhile.
class TfrmDataUtility final : public QDialog {
    Q_OBJECT
public:
    struct Context {
        UtilitySession* session = nullptr;
        // Not set: the "Restore 001" button is off.
        Restore001 restore001;
    };
    explicit TfrmDataUtility(Context context, QWidget* parent = nullptr);
    ~TfrmDataUtility() override;

    QPushButton* button(const QString& text) const;
    QAction* menuAction(const QString& text) const;
    int progressValue() const;

protected:
    void done(int result) override;

private:
    void addButtons();
    void addMenu();
    // Runs one command; the program ends after it when the command asked for that.
    void run(const std::function<void()>& command);
    void restore001();
    void showProgress(int percent);

    Context c_;
    QProgressBar* bar_;
    QList<QPushButton*> buttons_;
};

} // namespace tv::tessafix
