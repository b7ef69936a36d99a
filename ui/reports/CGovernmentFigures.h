#pragma once
// The nine figures of a government that both government reports show, and
// its 80 x 80 banner drawn without colour key.

#include <QWidget>
#include <string>

#include "ui/reports/GovernmentIntelligence.h"

class QLabel;
class QPainter;

class CGovernmentFigures : public QWidget {
    Q_OBJECT
public:
    explicit CGovernmentFigures(QWidget* parent = nullptr);
    void Set(const GovernmentIntelligence::Figures& figures);

    // The picture registered under the government's id at topLeft; nothing when none is.
    static void DrawBanner(QPainter& painter, QPoint topLeft, const std::string& governmentId);

private:
    QLabel* m_pFigures[9];
};
