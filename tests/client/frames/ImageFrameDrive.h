#pragma once
// The photo frame's import as the user makes it: the file picked in the
// frame's open dialog.

#include "Frame_ImageProcess.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

inline void importPictureByDialog(TfrrmImage* frame, const QString& path)
{
    auto* import = frame->findChild<QPushButton*>(QStringLiteral("btnImport"));
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(import->isEnabled());
    QTimer::singleShot(0, frame, [frame, path] {
        auto* dialog = frame->findChild<QFileDialog*>("OpenDialog1");
        ASSERT_NE(dialog, nullptr);
        // Never hang the test; the guard ends with this dialog run.
        auto* guard = new QTimer(dialog);
        guard->setSingleShot(true);
        QObject::connect(guard, &QTimer::timeout, dialog, &QDialog::reject);
        QObject::connect(dialog, &QDialog::finished, guard, &QObject::deleteLater);
        guard->start(10000);
        // The views keep the last pick selected, and a selection wins over a typed name.
        for (auto* view : dialog->findChildren<QAbstractItemView*>())
            view->clearSelection();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own checks run
    });
    QTest::mouseClick(import, Qt::LeftButton);
}
