// The scrolling container of the record cards: the controls go on its inner surface (Contenuto)
// at fixed places, and the container scrolls over the extent they cover.
#pragma once

#include <QScrollArea>

class VSViewPort : public QScrollArea {
    Q_OBJECT
public:
    explicit VSViewPort(QWidget *parent = nullptr);

    QWidget *Contenuto() const { return contenuto_; }
    // The scrollable extent in twips.
    int VirtualWidth() const;
    int VirtualHeight() const;
    void SetVirtualWidth(int twips);
    void SetVirtualHeight(int twips);
    // The extent becomes what the controls on the surface cover (their right and bottom edges).
    void SetVirtualExtent();
    // Scroll position in twips.
    int ScrollX() const;
    int ScrollY() const;
    void SetScroll(int xTwips, int yTwips);

private:
    double TwipsPerPixel() const;
    QWidget *contenuto_;
};
