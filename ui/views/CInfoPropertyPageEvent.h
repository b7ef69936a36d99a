/*
 * Declares a page whose tree and button are made at the first show, so both getters return null
 * before that. The current event is kept by the tree, not here.
 */
#pragma once
// "Events": the turn's events by category, and Details, which opens the
// selected event's object.

#include "ui/views/CInfoPropertyPage.h"

class CTreeEvent;
class QPushButton;

class CInfoPropertyPageEvent : public CInfoPropertyPage {
    Q_OBJECT
public:
    static constexpr int kDetailsId = 1266;

    CInfoPropertyPageEvent(int width, int height);

    void FillTree() override;

    CTreeEvent* GetTree() const { return m_pTree; }
    QPushButton* GetDetailsButton() const { return m_pDetails; }

    void OnSelchangedTree();
    void OnRclickTree(const QPoint& pos);
    void OnDetails();
    void CenterOnEvent();

protected:
    void OnInitPage() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceDetails();

    CTreeEvent* m_pTree = nullptr;
    // Stays null if the first fill left the tree without top-level items.
    QPushButton* m_pDetails = nullptr;
};
