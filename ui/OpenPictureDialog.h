#pragma once

#include <QObject>
#include <QString>

class QFileDialog;
class QLabel;
class QThreadPool;
class QWidget;

namespace tavolux {

inline constexpr int PicturePreviewSide = 160;

// The open-picture dialog: Qt's own file dialog (never a desktop portal), run modally, offering
// the picture-format registry's filters with "All (...)" preselected, and showing a preview of
// the selected file beside the file list, read on a worker thread at the preview's size.
class TOpenPictureDialog : public QObject
{
    Q_OBJECT

public:
    explicit TOpenPictureDialog(QObject* parent = nullptr);

    // Shows the dialog over parent and returns whether the player chose a file. A cancelled
    // dialog leaves FileName() as it was.
    bool Execute(QWidget* parent);

    // The full name of the file chosen last.
    QString FileName() const { return FFileName; }

    // The folder that the next Execute() opens in; after a choice, the chosen file's folder.
    QString InitialDir() const { return FInitialDir; }
    void SetInitialDir(const QString& folder) { FInitialDir = folder; }

signals:
    // The dialog is set up and about to run its modal loop.
    void Shown(QFileDialog* dialog);

private:
    static void UseFilter(QFileDialog& dialog, const QString& filter);
    static void FitDetailColumns(QFileDialog& dialog);
    void ShowPreview(QLabel& preview, const QString& path);
    static QThreadPool& PreviewThreads();

    QString FFileName;
    // Counts the previews asked for; only the latest one is shown.
    quint64 FPreviewRequest = 0;
    QString FInitialDir;
};

} // namespace tavolux
