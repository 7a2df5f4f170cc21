#include "servizi_finestre/decorazione_menu.h"

#include <QAction>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStringList>

namespace {

struct IconaChiave {
    const char *chiave;
    const char *tema;                   // freedesktop icon name
    QStyle::StandardPixmap riserva;     // when the theme lacks it
};

// Several menu keys share one picture, as they always have.
const IconaChiave Icone[] = {
    {"doc9", "document-new", QStyle::SP_FileIcon},
    {"open", "document-open", QStyle::SP_DialogOpenButton},
    {"save", "document-save", QStyle::SP_DialogSaveButton},
    {"print", "document-print", QStyle::SP_CustomBase},
    {"print_preview", "document-print-preview", QStyle::SP_CustomBase},
    {"exit", "application-exit", QStyle::SP_DialogCloseButton},
    {"export", "document-send", QStyle::SP_ArrowUp},
    {"import", "document-open", QStyle::SP_ArrowDown},
    {"itaca", "emblem-documents", QStyle::SP_FileIcon},
    {"sole", "weather-clear", QStyle::SP_DialogYesButton},
    {"undo", "edit-undo", QStyle::SP_ArrowBack},
    {"redo", "edit-redo", QStyle::SP_ArrowForward},
    {"cut", "edit-cut", QStyle::SP_CustomBase},
    {"copy", "edit-copy", QStyle::SP_CustomBase},
    {"paste", "edit-paste", QStyle::SP_CustomBase},
    {"pastewall", "edit-paste", QStyle::SP_CustomBase},
    {"newrec", "list-add", QStyle::SP_FileDialogNewFolder},
    {"delrec", "list-remove", QStyle::SP_TrashIcon},
    {"find", "edit-find", QStyle::SP_FileDialogContentsView},
    {"filter", "edit-find-replace", QStyle::SP_FileDialogDetailedView},
    {"first", "go-first", QStyle::SP_MediaSkipBackward},
    {"prev", "go-previous", QStyle::SP_ArrowLeft},
    {"next", "go-next", QStyle::SP_ArrowRight},
    {"last", "go-last", QStyle::SP_MediaSkipForward},
    {"check", "emblem-default", QStyle::SP_DialogApplyButton},
    {"cancel2", "edit-clear", QStyle::SP_DialogCancelButton},
    {"up", "go-up", QStyle::SP_ArrowUp},
    {"down", "go-down", QStyle::SP_ArrowDown},
    {"refresh", "view-refresh", QStyle::SP_BrowserReload},
    {"deleteall", "edit-clear-all", QStyle::SP_TrashIcon},
    {"cassetti", "system-file-manager", QStyle::SP_DirIcon},
    {"restore2", "document-revert", QStyle::SP_BrowserReload},
    {"muro", "applications-engineering", QStyle::SP_DirIcon},
    {"casetta", "go-home", QStyle::SP_DirHomeIcon},
    {"ponte", "applications-science", QStyle::SP_DirLinkIcon},
    {"nuvola", "applications-internet", QStyle::SP_DriveNetIcon},
    {"fiamma", "system-run", QStyle::SP_ComputerIcon},
    {"wincascade", "preferences-system-windows", QStyle::SP_TitleBarNormalButton},
    {"winhoriz", "view-restore", QStyle::SP_TitleBarShadeButton},
    {"winvert", "view-restore", QStyle::SP_TitleBarUnshadeButton},
    {"winicons", "view-fullscreen", QStyle::SP_TitleBarMinButton},
    {"options", "preferences-system", QStyle::SP_FileDialogListView},
    // The report window's menus.
    {"word", "x-office-document", QStyle::SP_FileIcon},
    {"ie", "text-html", QStyle::SP_FileIcon},
    {"txt", "text-x-generic", QStyle::SP_FileIcon},
    {"headerfooter", "view-paged", QStyle::SP_FileDialogInfoView},
    {"textbox", "insert-text", QStyle::SP_CustomBase},
    {"image", "insert-image", QStyle::SP_CustomBase},
    {"fonts", "preferences-desktop-font", QStyle::SP_CustomBase},
    {"textcolor", "format-text-color", QStyle::SP_DesktopIcon},
    {"paragraph", "format-justify-left", QStyle::SP_CustomBase},
    {"bullet", "format-list-unordered", QStyle::SP_CustomBase},
    {"table", "insert-table", QStyle::SP_FileDialogDetailedView},
    {"columnsleft", "edit-table-insert-column-left", QStyle::SP_ArrowLeft},
    {"columnsright", "edit-table-insert-column-right", QStyle::SP_ArrowRight},
    {"rowsabove", "edit-table-insert-row-above", QStyle::SP_ArrowUp},
    {"rowsbelow", "edit-table-insert-row-below", QStyle::SP_ArrowDown},
    {"deletecolumn", "edit-table-delete-column", QStyle::SP_TrashIcon},
    {"deleterow", "edit-table-delete-row", QStyle::SP_TrashIcon},
    {"gridlines2", "view-grid", QStyle::SP_FileDialogDetailedView},
    {"world", "applications-internet", QStyle::SP_DriveNetIcon},
    {"gear", "emblem-system", QStyle::SP_ComputerIcon},
    {"calc", "accessories-calculator", QStyle::SP_CustomBase},
    {"graph", "applications-office", QStyle::SP_CustomBase},
    {"docword", "accessories-text-editor", QStyle::SP_FileIcon},
    {"disegno2", "applications-graphics", QStyle::SP_CustomBase},
    {"dxf", "applications-graphics", QStyle::SP_CustomBase},
    {"bmp", "applications-graphics", QStyle::SP_CustomBase},
    {"zoom", "zoom-fit-best", QStyle::SP_CustomBase},
    {"zoomprevious", "zoom-original", QStyle::SP_CustomBase},
    {"zoomwindow", "zoom-fit-best", QStyle::SP_CustomBase},
    {"zoomlimits", "zoom-original", QStyle::SP_CustomBase},
    {"zoomextents", "zoom-fit-best", QStyle::SP_CustomBase},
    {"zoomin", "zoom-in", QStyle::SP_CustomBase},
    {"zoomout", "zoom-out", QStyle::SP_CustomBase},
    {"pan", "view-fullscreen", QStyle::SP_CustomBase},
    {"grid", "preferences-desktop-display", QStyle::SP_CustomBase},
    {"info", "help-about", QStyle::SP_MessageBoxInformation},
    {"help", "help-contents", QStyle::SP_DialogHelpButton},
    {"web", "web-browser", QStyle::SP_DriveNetIcon},
    {"update", "system-software-update", QStyle::SP_BrowserReload},
    {"book", "help-browser", QStyle::SP_DialogHelpButton},
    {"cert", "emblem-documents", QStyle::SP_FileIcon},
    {"cti", "emblem-default", QStyle::SP_DialogApplyButton},
    // The project's pop-ups and the drawing commands.
    {"locali", "view-list-details", QStyle::SP_FileDialogListView},
    {"imagedel", "edit-delete", QStyle::SP_TrashIcon},
    {"zona", "view-grid", QStyle::SP_DirOpenIcon},
    {"newstru", "document-new", QStyle::SP_FileIcon},
    {"compass", "go-up", QStyle::SP_ArrowUp},
    {"origin", "go-home", QStyle::SP_DirHomeIcon},
    {"plot", "document-print", QStyle::SP_CustomBase},
    {"pasteimage", "edit-paste", QStyle::SP_CustomBase},
    {"layer", "view-list-tree", QStyle::SP_FileDialogDetailedView},
    {"freddo", "weather-snow", QStyle::SP_DirClosedIcon},
    {"pastenuvola", "edit-paste", QStyle::SP_CustomBase},
    {"distance", "go-next", QStyle::SP_ArrowRight},
    {"pasteponte", "edit-paste", QStyle::SP_CustomBase},
    {"delete", "edit-delete", QStyle::SP_TrashIcon},
    {"area", "zoom-fit-best", QStyle::SP_CustomBase},
    {"calendario", "x-office-calendar", QStyle::SP_FileDialogDetailedView},
    {"dis", "edit-clear", QStyle::SP_TrashIcon},
    {"twopoints", "format-justify-fill", QStyle::SP_CustomBase},
    {"wind", "weather-windy", QStyle::SP_ArrowRight},
    {"ent", "edit-cut", QStyle::SP_CustomBase},
    {"scale", "zoom-original", QStyle::SP_CustomBase},
    {"snap_centro", "zoom-original", QStyle::SP_CustomBase},
    {"snap_inter", "list-add", QStyle::SP_CustomBase},
    {"snap_fine", "go-last", QStyle::SP_MediaSkipForward},
    {"volume", "view-fullscreen", QStyle::SP_CustomBase},
    {"snap_perp", "go-down", QStyle::SP_ArrowDown},
    {"snap_medio", "format-justify-center", QStyle::SP_CustomBase},
    {"erase", "edit-delete", QStyle::SP_TrashIcon},
    {"pastegener", "edit-paste", QStyle::SP_CustomBase},
    {"dispup", "go-top", QStyle::SP_ArrowUp},
    {"pastestruttura", "edit-paste", QStyle::SP_CustomBase},
    {"lentina", "edit-find", QStyle::SP_FileDialogContentsView},
    {"disp1", "format-justify-left", QStyle::SP_CustomBase},
    {"newpt", "document-new", QStyle::SP_FileIcon},
    {"dispvet", "view-restore", QStyle::SP_CustomBase},
    {"temp", "weather-few-clouds", QStyle::SP_MessageBoxInformation},
};

// The desktop's theme, or the one the program ships with its dependencies when none is set.
void ScegliTema()
{
    static bool scelto = false;
    if (scelto)
        return;
    scelto = true;
    if (!QIcon::fromTheme(QStringLiteral("document-new")).isNull())
        return;
    // Without a desktop (a bare X server, the offscreen platform) Qt knows no theme folder.
    QStringList cartelle = QIcon::themeSearchPaths();
    QString dati = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dati.isEmpty())
        dati = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &d : dati.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (!cartelle.contains(d + QStringLiteral("/icons")))
            cartelle << d + QStringLiteral("/icons");
    QIcon::setThemeSearchPaths(cartelle);
    if (QIcon::themeName().isEmpty() || QIcon::fromTheme(QStringLiteral("document-new")).isNull())
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

} // namespace

namespace {

// The picture of a theme name: the name, its symbolic form, or the style's standard picture.
QIcon IconaDelTema(const QString &tema, QStyle *stile, QStyle::StandardPixmap riserva)
{
    ScegliTema();
    QIcon icona = QIcon::fromTheme(tema);
    // Recent themes keep many names only in their symbolic form.
    if (icona.isNull())
        icona = QIcon::fromTheme(tema + QStringLiteral("-symbolic"));
    if (icona.isNull() && stile && riserva != QStyle::SP_CustomBase)
        icona = stile->standardIcon(riserva);
    return icona;
}

// A menu picture looked up in the icon theme when it is first drawn or asked about, not when the
// menus are built: the theme's search for each name was a tenth of the start-up, and most menus are
// not opened in a session. Each picture is looked up once.
class IconaDifferita final : public QIconEngine {
public:
    IconaDifferita(const QString &tema, QStyle *stile, QStyle::StandardPixmap riserva)
        : tema_(tema), stile_(stile), riserva_(riserva)
    {
    }

    void paint(QPainter *p, const QRect &r, QIcon::Mode m, QIcon::State s) override
    {
        Icona().paint(p, r, Qt::AlignCenter, m, s);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode m, QIcon::State s) override { return Icona().pixmap(size, m, s); }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode m, QIcon::State s, qreal scala) override
    {
        return Icona().pixmap(size, scala, m, s);
    }
    QSize actualSize(const QSize &size, QIcon::Mode m, QIcon::State s) override { return Icona().actualSize(size, m, s); }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override { return Icona().availableSizes(m, s); }
    QString iconName() override { return Icona().name(); }
    bool isNull() override { return Icona().isNull(); }
    QString key() const override { return QStringLiteral("IconaDifferita"); }
    QIconEngine *clone() const override { return new IconaDifferita(*this); }

private:
    const QIcon &Icona()
    {
        if (!risolta_) {
            risolta_ = true;
            icona_ = IconaDelTema(tema_, stile_, riserva_);
        }
        return icona_;
    }

    QString tema_;
    QStyle *stile_;
    QStyle::StandardPixmap riserva_;
    bool risolta_ = false;
    QIcon icona_;
};

} // namespace

QIcon IconaMenu(const QString &chiave, QStyle *stile)
{
    for (const IconaChiave &i : Icone) {
        if (chiave != QLatin1String(i.chiave))
            continue;
        return QIcon(new IconaDifferita(QString::fromLatin1(i.tema), stile, i.riserva));
    }
    return {};
}

void DecoraMenuPrincipale(const QHash<QString, QAction *> &voci)
{
    for (const VoceComando &v : TabellaComandi())
        if (v.barra == BarraMenu::Principale && *v.aiuto)
            if (QAction *a = voci.value(QString::fromLatin1(v.nome)))
                a->setStatusTip(QString::fromUtf8(v.aiuto));
}

void CostruisciMenuDaTabella(QMenuBar *barra, BarraMenu quale, QStyle *stile, QHash<QString, QMenu *> &menu,
                             QHash<QString, QAction *> &voci,
                             const std::function<void(QAction *, const QString &comando)> &collega)
{
    for (const VoceComando &v : TabellaComandi()) {
        if (v.barra != quale)
            continue;
        const QString nome = QString::fromLatin1(v.nome), testo = QString::fromUtf8(v.testo);
        QMenu *padre = menu.value(QString::fromLatin1(v.menu));
        QAction *a = nullptr;
        switch (v.tipo) {
        case TipoVoce::Menu: {
            QMenu *m = padre ? padre->addMenu(testo) : barra->addMenu(testo);
            m->setObjectName(nome);
            menu.insert(nome, m);
            a = m->menuAction();
            break;
        }
        case TipoVoce::Separatore:
            a = padre->addSeparator();
            a->setObjectName(nome);
            break;
        case TipoVoce::Voce: {
            a = padre->addAction(testo);
            a->setObjectName(nome);
            if (*v.scorciatoia)
                a->setShortcut(QKeySequence(QString::fromLatin1(v.scorciatoia)));
            const QString comando = v.Comando();
            a->setProperty("comando", comando);
            collega(a, comando);
            break;
        }
        }
        if (!nome.isEmpty())
            voci.insert(nome, a);
        if (*v.icona)
            a->setIcon(IconaMenu(QString::fromLatin1(v.icona), stile));
        a->setCheckable(v.stato & Spuntabile);
        if (v.stato & Spuntata)
            a->setChecked(true);
        if (v.stato & Nascosta)
            a->setVisible(false);
    }
}
