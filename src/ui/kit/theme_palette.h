#pragma once

// The fixed colours (`Theme.palette`): the airport's brand and screens, the home frame and the kit's own
// surfaces keep their look whatever the seed colour, so they stand beside the scheme rather than being
// derived from it. Screens name a colour here by its role; a shade of one is made in QML with
// `Theme.withAlpha` or `Qt.alpha`.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ThemePalette : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor white MEMBER white CONSTANT FINAL)
    Q_PROPERTY(QColor black MEMBER black CONSTANT FINAL)
    Q_PROPERTY(QColor brand MEMBER brand CONSTANT FINAL)
    // The sign-in's active tab label and language button text, and its fields' fill and tab track: the
    // brand mixed toward black and toward white.
    Q_PROPERTY(QColor brandDeep MEMBER brandDeep CONSTANT FINAL)
    Q_PROPERTY(QColor brandSoft MEMBER brandSoft CONSTANT FINAL)
    // The sign-in hero's gradient, from the top-left to the bottom-right corner.
    Q_PROPERTY(QColor heroStart MEMBER heroStart CONSTANT FINAL)
    Q_PROPERTY(QColor heroMiddle MEMBER heroMiddle CONSTANT FINAL)
    Q_PROPERTY(QColor heroEnd MEMBER heroEnd CONSTANT FINAL)
    // The home frame's gradient, from the top to the bottom.
    Q_PROPERTY(QColor homeStart MEMBER homeStart CONSTANT FINAL)
    Q_PROPERTY(QColor homeMiddle MEMBER homeMiddle CONSTANT FINAL)
    Q_PROPERTY(QColor homeEnd MEMBER homeEnd CONSTANT FINAL)
    Q_PROPERTY(QColor connecting MEMBER connecting CONSTANT FINAL)
    Q_PROPERTY(QColor protectedGreen MEMBER protectedGreen CONSTANT FINAL)
    Q_PROPERTY(QColor unprotected MEMBER unprotected CONSTANT FINAL)
    // The unprotected shield's border before it is mixed toward the page.
    Q_PROPERTY(QColor unprotectedBorder MEMBER unprotectedBorder CONSTANT FINAL)
    // The ground of pages, tiles and selected rows.
    Q_PROPERTY(QColor page MEMBER page CONSTANT FINAL)
    // Headings and selected labels.
    Q_PROPERTY(QColor title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QColor description MEMBER description CONSTANT FINAL)
    // Secondary labels and icons.
    Q_PROPERTY(QColor slate MEMBER slate CONSTANT FINAL)
    // Quieter labels and icons than slate.
    Q_PROPERTY(QColor quiet MEMBER quiet CONSTANT FINAL)
    Q_PROPERTY(QColor dark MEMBER dark CONSTANT FINAL)
    // The darkest text, and in shades the barriers, shadows and splashes over light surfaces.
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT FINAL)
    // What dims the window behind a dialog.
    Q_PROPERTY(QColor barrier MEMBER barrier CONSTANT FINAL)
    // What dims the window behind a side or bottom sheet.
    Q_PROPERTY(QColor sheetBarrier MEMBER sheetBarrier CONSTANT FINAL)
    Q_PROPERTY(QColor cardShadow MEMBER cardShadow CONSTANT FINAL)
    // Hairlines between sections.
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT FINAL)
    // Icons of the app bar's resting actions.
    Q_PROPERTY(QColor mutedIcon MEMBER mutedIcon CONSTANT FINAL)
    // The search field's fill, border and focused border.
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill CONSTANT FINAL)
    Q_PROPERTY(QColor fieldBorder MEMBER fieldBorder CONSTANT FINAL)
    Q_PROPERTY(QColor fieldFocus MEMBER fieldFocus CONSTANT FINAL)
    // A segment of a tab bar that cannot be chosen.
    Q_PROPERTY(QColor disabledSegment MEMBER disabledSegment CONSTANT FINAL)
    // The start-up error screen's box around the trace.
    Q_PROPERTY(QColor traceBox MEMBER traceBox CONSTANT FINAL)
    // The track of a switch that is off.
    Q_PROPERTY(QColor switchTrack MEMBER switchTrack CONSTANT FINAL)
    Q_PROPERTY(QColor routing MEMBER routing CONSTANT FINAL)
    Q_PROPERTY(QColor takeover MEMBER takeover CONSTANT FINAL)
    Q_PROPERTY(QColor download MEMBER download CONSTANT FINAL)
    Q_PROPERTY(QColor upload MEMBER upload CONSTANT FINAL)
    Q_PROPERTY(QColor usedUp MEMBER usedUp CONSTANT FINAL)
    Q_PROPERTY(QColor notice MEMBER notice CONSTANT FINAL)
    Q_PROPERTY(QColor invite MEMBER invite CONSTANT FINAL)
    Q_PROPERTY(QColor security MEMBER security CONSTANT FINAL)
    // An order waiting for payment and a completed one; the account's balance among the invite figures.
    Q_PROPERTY(QColor orderPending MEMBER orderPending CONSTANT FINAL)
    Q_PROPERTY(QColor orderCompleted MEMBER orderCompleted CONSTANT FINAL)
    Q_PROPERTY(QColor balance MEMBER balance CONSTANT FINAL)
    // A proxy's delay: failed, fast and slow bands of a card, a measured delay in the list.
    Q_PROPERTY(QColor delayFailed MEMBER delayFailed CONSTANT FINAL)
    Q_PROPERTY(QColor delayFast MEMBER delayFast CONSTANT FINAL)
    Q_PROPERTY(QColor delaySlow MEMBER delaySlow CONSTANT FINAL)
    Q_PROPERTY(QColor delayMeasured MEMBER delayMeasured CONSTANT FINAL)
    // A network check that got no answer.
    Q_PROPERTY(QColor timedOut MEMBER timedOut CONSTANT FINAL)
    // The toasts' fills by kind (a success toast's accent is the brand) and the accents of the others.
    Q_PROPERTY(QColor successFill MEMBER successFill CONSTANT FINAL)
    Q_PROPERTY(QColor infoFill MEMBER infoFill CONSTANT FINAL)
    Q_PROPERTY(QColor infoAccent MEMBER infoAccent CONSTANT FINAL)
    Q_PROPERTY(QColor errorFill MEMBER errorFill CONSTANT FINAL)
    Q_PROPERTY(QColor errorAccent MEMBER errorAccent CONSTANT FINAL)
    // Support tickets: the important priority, the support's words, the closed banner, and the calm and
    // urgent chips of a new ticket.
    Q_PROPERTY(QColor important MEMBER important CONSTANT FINAL)
    Q_PROPERTY(QColor supportText MEMBER supportText CONSTANT FINAL)
    Q_PROPERTY(QColor closedFill MEMBER closedFill CONSTANT FINAL)
    Q_PROPERTY(QColor closedText MEMBER closedText CONSTANT FINAL)
    Q_PROPERTY(QColor calmChip MEMBER calmChip CONSTANT FINAL)
    Q_PROPERTY(QColor urgentChip MEMBER urgentChip CONSTANT FINAL)

    // The commerce screens: the plans page's ground, the end of the call-to-action gradient, the amount
    // the balance takes off, the featured card's cream, brown and amber, the cards' hairline, resting
    // button and ink, the free plan's mint, a pale accent, the badge's gold and the notes' amber box.
    Q_PROPERTY(QColor plansPage MEMBER plansPage CONSTANT FINAL)
    Q_PROPERTY(QColor ctaEnd MEMBER ctaEnd CONSTANT FINAL)
    Q_PROPERTY(QColor deduction MEMBER deduction CONSTANT FINAL)
    Q_PROPERTY(QColor featuredFill MEMBER featuredFill CONSTANT FINAL)
    Q_PROPERTY(QColor featuredInk MEMBER featuredInk CONSTANT FINAL)
    Q_PROPERTY(QColor featuredDaily MEMBER featuredDaily CONSTANT FINAL)
    Q_PROPERTY(QColor amber MEMBER amber CONSTANT FINAL)
    Q_PROPERTY(QColor amberBorder MEMBER amberBorder CONSTANT FINAL)
    Q_PROPERTY(QColor cardHairline MEMBER cardHairline CONSTANT FINAL)
    Q_PROPERTY(QColor restingButton MEMBER restingButton CONSTANT FINAL)
    Q_PROPERTY(QColor cardInk MEMBER cardInk CONSTANT FINAL)
    Q_PROPERTY(QColor mint MEMBER mint CONSTANT FINAL)
    Q_PROPERTY(QColor accentPale MEMBER accentPale CONSTANT FINAL)
    Q_PROPERTY(QColor gold MEMBER gold CONSTANT FINAL)
    Q_PROPERTY(QColor noteFill MEMBER noteFill CONSTANT FINAL)
    Q_PROPERTY(QColor noteBorder MEMBER noteBorder CONSTANT FINAL)

public:
    explicit ThemePalette(QObject* parent = nullptr);

    const QColor white{0xFF, 0xFF, 0xFF};
    const QColor black{0x00, 0x00, 0x00};
    const QColor brand{0xFF, 0x7E, 0x5F};
    const QColor brandDeep;
    const QColor brandSoft;
    const QColor heroStart{0x0B, 0x17, 0x22};
    const QColor heroMiddle{0x11, 0x20, 0x2E};
    const QColor heroEnd{0x0F, 0x2A, 0x26};
    const QColor homeStart{0xEF, 0xF6, 0xFF};
    const QColor homeMiddle{0xFD, 0xFE, 0xFF};
    const QColor homeEnd{0xD4, 0xE9, 0xFF};
    const QColor connecting{0xF5, 0xA5, 0x24};
    const QColor protectedGreen{0x54, 0xC4, 0x98};
    const QColor unprotected{0xF2, 0x6A, 0x69};
    const QColor unprotectedBorder{0xF4, 0xDC, 0xE0};
    const QColor page{0xF4, 0xF7, 0xFB};
    const QColor title{0x1A, 0x22, 0x33};
    const QColor description{0x37, 0x41, 0x51};
    const QColor slate{0x64, 0x74, 0x8B};
    const QColor quiet{0x94, 0xA3, 0xB8};
    const QColor dark{0x0E, 0x1E, 0x2A};
    const QColor ink{0x0F, 0x17, 0x2A};
    const QColor barrier{0x0F, 0x17, 0x2A, 0x66};
    const QColor sheetBarrier{0x00, 0x00, 0x00, 0x8A};
    const QColor cardShadow{0x0F, 0x17, 0x2A, 0x0D};
    const QColor divider{0xE5, 0xE7, 0xEB};
    const QColor mutedIcon{0x9E, 0x9E, 0x9E};
    const QColor fieldFill{0xF1, 0xF5, 0xF9};
    const QColor fieldBorder{0xE2, 0xE8, 0xF0};
    const QColor fieldFocus{0x3B, 0x82, 0xF6};
    const QColor disabledSegment{0x7A, 0x7A, 0x7A, 0x73};
    const QColor traceBox{0xEE, 0xEE, 0xEE};
    const QColor switchTrack{0xED, 0xE8, 0xE6};
    const QColor routing{0x3B, 0x82, 0xF6};
    const QColor takeover{0x8B, 0x5C, 0xF6};
    const QColor download{0x10, 0xB9, 0x81};
    const QColor upload{0x3B, 0x82, 0xF6};
    const QColor usedUp{0xEF, 0x44, 0x44};
    const QColor notice{0xF9, 0x73, 0x16};
    const QColor invite{0xE0, 0xA0, 0x2C};
    const QColor security{0x5B, 0x8D, 0xEF};
    const QColor orderPending{0xF5, 0x9E, 0x0B};
    const QColor orderCompleted{0x16, 0xA3, 0x4A};
    const QColor balance{0x5B, 0x8D, 0xEF};
    const QColor delayFailed{0xF4, 0x43, 0x36};
    const QColor delayFast{0x4C, 0xAF, 0x50};
    const QColor delaySlow{0xC5, 0x7F, 0x0A};
    const QColor delayMeasured{0x16, 0xA3, 0x4A};
    const QColor timedOut{0xFF, 0x00, 0x00};
    const QColor successFill{0xEC, 0xFD, 0xF5};
    const QColor infoFill{0xEF, 0xF6, 0xFF};
    const QColor infoAccent{0x25, 0x63, 0xEB};
    const QColor errorFill{0xFE, 0xF2, 0xF2};
    const QColor errorAccent{0xDC, 0x26, 0x26};
    const QColor plansPage{0xFF, 0xFA, 0xF9};
    const QColor ctaEnd{0xFE, 0xB4, 0x7B};
    const QColor deduction{0xD9, 0x6B, 0x51};
    const QColor featuredFill{0xFF, 0xFC, 0xF5};
    const QColor featuredInk{0x7C, 0x2D, 0x12};
    const QColor featuredDaily{0xA1, 0x62, 0x07, 0xD9};
    const QColor amber{0xE8, 0xA8, 0x49};
    const QColor amberBorder{0xF5, 0x9E, 0x0B, 0x33};
    const QColor cardHairline{0xF1, 0xF5, 0xF9};
    const QColor restingButton{0xF8, 0xFA, 0xFC};
    const QColor cardInk{0x1E, 0x29, 0x3B};
    const QColor mint{0xE8, 0xFA, 0xF5};
    const QColor accentPale{0xFF, 0xEC, 0xE7};
    const QColor gold{0xF6, 0xC4, 0x53};
    const QColor noteFill{0xFF, 0xF8, 0xEB};
    const QColor noteBorder{0xF5, 0xD0, 0x8A};
    const QColor important{0xF5, 0x9E, 0x0B};
    const QColor supportText{0x1F, 0x29, 0x37};
    const QColor closedFill{0xFE, 0xF3, 0xC7};
    const QColor closedText{0x92, 0x40, 0x0E};
    const QColor calmChip{0x22, 0xC5, 0x5E};
    const QColor urgentChip{0xF4, 0x3F, 0x5E};
};

} // namespace nelmo
