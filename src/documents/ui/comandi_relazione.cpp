// The report window's menus: file, editing, view, insertion, formats, tables, the archive and
// calculation windows, options, windows and help; the enabling rules applied as a menu opens.

#include "documents/ui/frm_relazione_calcolo.h"

#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "documents/ui/dialoghi_relazione.h"
#include "documents/ui/vista_testo.h"
#include "model/messaggi.h"
#include "platform/controllo_testo.h"
#include "platform/impostazioni.h"
#include "servizi_finestre/decorazione_menu.h"
#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QUrl>

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

// The Ok and Annulla buttons closing a small dialog, as the last row of its form.
void AggiungiOkAnnulla(QDialog &d, QFormLayout &form)
{
    auto *bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    bottoni->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    form.addRow(bottoni);
    QObject::connect(bottoni, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bottoni, &QDialogButtonBox::rejected, &d, &QDialog::reject);
}

// Qt's filter form of a "Descrizione|*.a;*.b|..." list.
QString FiltroQt(const QString &filtri)
{
    const QStringList parti = filtri.split(QLatin1Char('|'));
    QStringList r;
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        QString d = parti.at(i);
        if (!d.contains(QLatin1Char('(')))
            d += QStringLiteral(" (") + QString(parti.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
        r << d;
    }
    return r.join(QStringLiteral(";;"));
}

} // namespace

QMenu *frmRelazioneCalcolo::NuovoMenu(QMenu *padre, const QString &nome, const QString &testo)
{
    QMenu *m = padre ? padre->addMenu(testo) : barraMenu_->addMenu(testo);
    m->setObjectName(nome);
    menu_.insert(nome, m);
    voci_.insert(nome, m->menuAction());
    return m;
}

QAction *frmRelazioneCalcolo::NuovaVoce(QMenu *menu, const QString &nome, const QString &testo,
                                        const QString &scorciatoia, std::function<void()> comando, const char *icona)
{
    QAction *a = menu->addAction(testo);
    a->setObjectName(nome);
    if (!scorciatoia.isEmpty()) {
        a->setShortcut(QKeySequence(scorciatoia));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    if (icona)
        a->setIcon(IconaMenu(QString::fromLatin1(icona), style()));
    if (comando)
        connect(a, &QAction::triggered, this, std::move(comando));
    voci_.insert(nome, a);
    return a;
}

void frmRelazioneCalcolo::ComandoPrincipale(const QString &voce)
{
    if (FinestraPrincipale *m = Principale())
        if (QAction *a = m->Voce(voce))
            a->trigger();
}

void frmRelazioneCalcolo::MostraFiglia(const QString &tag, const QString &voce)
{
    if (FinestraPrincipale *m = Principale())
        m->MostraFinestraFiglia(tag, voce);
}

void frmRelazioneCalcolo::CostruisciMenu()
{
    barraMenu_ = new QMenuBar(this);
    barraMenu_->setNativeMenuBar(false);
    const auto sep = [](QMenu *m) { m->addSeparator(); };
    const auto principale = [this](IdComando comando) {
        return [this, comando] {
            if (FinestraPrincipale *m = Principale())
                m->EseguiComando(comando);
        };
    };

    QMenu *file = NuovoMenu(nullptr, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    NuovaVoce(file, QStringLiteral("mnuFile_New"), QStringLiteral("&Nuovo progetto"), QStringLiteral("Ctrl+N"),
              principale(IdComando::NuovoProgetto), "doc9");
    NuovaVoce(file, QStringLiteral("mnuFile_Open"), QStringLiteral("&Apri progetto..."), QStringLiteral("Ctrl+F12"),
              principale(IdComando::ApriProgetto), "open");
    NuovaVoce(file, QStringLiteral("mnuFileSave"), QStringLiteral("&Salva progetto"), QStringLiteral("Shift+F12"),
              principale(IdComando::SalvaProgetto), "save");
    NuovaVoce(file, QStringLiteral("mnuFile_SaveAs"), QStringLiteral("Sa&lva progetto con nome..."), {},
              principale(IdComando::SalvaProgettoConNome));
    NuovaVoce(file, QStringLiteral("mnuFile_Export"), QStringLiteral("&Esporta..."), {}, [this] { EsportaDocumento(); },
              "export");
    sep(file);
    NuovaVoce(file, QStringLiteral("mnuFile_PrintPreview"), QStringLiteral("Antepri&ma di stampa..."), {},
              [this] { mnuFile_PrintPreview_Click(); }, "print_preview");
    NuovaVoce(file, QStringLiteral("mnuFile_Print"), QStringLiteral("Stam&pa..."), QStringLiteral("Ctrl+Shift+F12"),
              [this] { mnuFile_Print_Click(); }, "print");
    NuovaVoce(file, QStringLiteral("mnuFileImpostaPagina"), QStringLiteral("&Imposta pagina..."), {},
              principale(IdComando::ImpostaPagina));
    sep(file);
    for (int i = 1; i <= 6; ++i)
        NuovaVoce(file, QStringLiteral("mnuFileMRU%1").arg(i), QStringLiteral("Recent%1").arg(i), {}, [this, i] {
            if (FinestraPrincipale *m = Principale())
                m->mnuFileMRU_Click(i);
        })->setVisible(false);
    QAction *barra = file->addSeparator();
    barra->setObjectName(QStringLiteral("mnuFileBar5"));
    barra->setVisible(false);
    voci_.insert(QStringLiteral("mnuFileBar5"), barra);
    NuovaVoce(file, QStringLiteral("mnuFile_Exit"), QStringLiteral("&Esci"), {}, principale(IdComando::Esci),
              "exit");

    QMenu *modifica = NuovoMenu(nullptr, QStringLiteral("mnuEdit"), QStringLiteral("&Modifica"));
    NuovaVoce(modifica, QStringLiteral("mnuEdit_Undo"), QStringLiteral("&Annulla"), QStringLiteral("Ctrl+Z"),
              [this] { SulControllo([this] { ctl_->Annulla(); }); }, "undo");
    NuovaVoce(modifica, QStringLiteral("mnuEdit_Redo"), QStringLiteral("&Ripeti"), QStringLiteral("Ctrl+Y"),
              [this] { SulControllo([this] { ctl_->Ripeti(); }); }, "redo");
    sep(modifica);
    NuovaVoce(modifica, QStringLiteral("mnuEdit_Cut"), QStringLiteral("Tag&lia"), QStringLiteral("Ctrl+X"),
              [this] { vista_->cut(); }, "cut");
    NuovaVoce(modifica, QStringLiteral("mnuEdit_Copy"), QStringLiteral("&Copia"), QStringLiteral("Ctrl+C"),
              [this] { vista_->copy(); }, "copy");
    NuovaVoce(modifica, QStringLiteral("mnuEdit_Paste"), QStringLiteral("&Incolla"), QStringLiteral("Ctrl+V"),
              [this] { Incolla(QGuiApplication::clipboard()->mimeData()); }, "paste");
    NuovaVoce(modifica, QStringLiteral("mnuEdit_Delete"), QStringLiteral("&Elimina"), {},
              [this] { SulControllo([this] { ctl_->Cursore().removeSelectedText(); }); });
    sep(modifica);
    NuovaVoce(modifica, QStringLiteral("mnuEdit_Search"), QStringLiteral("&Trova..."), QStringLiteral("F3"),
              [this] { Trova(false); }, "find");
    NuovaVoce(modifica, QStringLiteral("mnuEdit_Replace"), QStringLiteral("&Sostituisci..."), QStringLiteral("Ctrl+H"),
              [this] { Trova(true); });
    sep(modifica);
    NuovaVoce(modifica, QStringLiteral("mnuEdit_SelectAll"), QStringLiteral("Sele&ziona tutto"), QStringLiteral("Ctrl+A"),
              [this] { SelezionaTutto(); });

    QMenu *vista = NuovoMenu(nullptr, QStringLiteral("mnuView"), QStringLiteral("&Visualizza"));
    const char *const layout[] = {"&Normale", "Layout di &pagina", "Layout di pagina &centrato"};
    auto *gruppo = new QActionGroup(this);
    for (int i = 0; i < 3; ++i) {
        QAction *a = NuovaVoce(vista, QStringLiteral("mnuView_Layout%1").arg(i), QString::fromUtf8(layout[i]), {}, [this, i] {
            vista_->SetModoVista(i);
            righello_->update();
        });
        a->setCheckable(true);
        gruppo->addAction(a);
    }
    sep(vista);
    NuovaVoce(vista, QStringLiteral("mnuView_HeadersAndFooters"), QStringLiteral("&Intestazione e piè di pagina"), {},
              [this] { IntestazioniPiePagina(); }, "headerfooter")
        ->setCheckable(true);
    sep(vista);
    NuovaVoce(vista, QStringLiteral("mnuView_ControlChars"), QStringLiteral("&Caratteri di controllo"), {}, [this] {
        caratteriControllo_ = !caratteriControllo_;
        MostraParte();
    });
    sep(vista);
    QMenu *zoom = NuovoMenu(vista, QStringLiteral("mnuView_Zoom"), QStringLiteral("&Zoom"));
    const int percentuali[] = {30, 50, 75, 100, 200};
    for (int i = 1; i <= 5; ++i) {
        const int z = percentuali[i - 1];
        NuovaVoce(zoom, QStringLiteral("mnuView_ZoomItem%1").arg(i), QStringLiteral("&%1%").arg(z), {}, [this, z] {
            vista_->SetZoom(z);
            righello_->update();
            AggiornaMenu(QStringLiteral("mnuView"));
        })->setCheckable(true);
    }

    QMenu *inserisci = NuovoMenu(nullptr, QStringLiteral("mnuInsert"), QStringLiteral("&Inserisci"));
    NuovaVoce(inserisci, QStringLiteral("mnuInsert_Text"), QStringLiteral("&Testo..."), {}, [this] { InserisciTesto(); },
              "textbox");
    NuovaVoce(inserisci, QStringLiteral("mnuInsert_Image"), QStringLiteral("&Immagine"), {}, [this] { InserisciImmagine(); },
              "image");
    // The only objects the control holds are pictures: an object is a picture file at its own size.
    NuovaVoce(inserisci, QStringLiteral("mnuObject"), QStringLiteral("&Oggetto"), {}, [this] { InserisciImmagine(); });
    sep(inserisci);
    NuovaVoce(inserisci, QStringLiteral("mnuInsert_PageBreak"), QStringLiteral("&Interruzione di pagina"), {},
              [this] { SulControllo([this] { ctl_->InserisciTesto(QStringLiteral("\f")); }); });
    NuovaVoce(inserisci, QStringLiteral("mnuInsert_PageNumber"), QStringLiteral("&Numero di pagina"), {},
              [this] { NumeroPagina(); });

    QMenu *formato = NuovoMenu(nullptr, QStringLiteral("mnuFormat"), QStringLiteral("F&ormato"));
    NuovaVoce(formato, QStringLiteral("mnuFormat_Character"), QStringLiteral("&Carattere..."), {}, [this] { Carattere(); },
              "fonts");
    NuovaVoce(formato, QStringLiteral("mnuFormat_TColor"), QStringLiteral("Colore del &testo..."), {},
              [this] { Colore(false); }, "textcolor");
    NuovaVoce(formato, QStringLiteral("mnuFormat_BColor"), QStringLiteral("&Sfondo..."), {}, [this] { Colore(true); });
    sep(formato);
    NuovaVoce(formato, QStringLiteral("mnuFormat_Paragraph"), QStringLiteral("&Paragrafo..."), {}, [this] { Paragrafo(); },
              "paragraph");
    QMenu *elenchi = NuovoMenu(formato, QStringLiteral("mnuFormat_BulletsAndNumbering"),
                               QStringLiteral("Elenc&hi puntati e mumerati"));
    NuovaVoce(elenchi, QStringLiteral("mnuFormat_BulletsAndNumbering_Attributes"), QStringLiteral("&Attributi..."), {},
              [this] { AttributiElenco(); });
    NuovaVoce(elenchi, QStringLiteral("mnuFormat_BulletsAndNumbering_IncreaseLevel"), QStringLiteral("&Incrementa livello"),
              {}, [this] { LivelloElenco(+1); });
    NuovaVoce(elenchi, QStringLiteral("mnuFormat_BulletsAndNumbering_DecreaseLevel"), QStringLiteral("&Decrementa livello"),
              {}, [this] { LivelloElenco(-1); });
    sep(elenchi);
    const char *const stili[] = {"1, 2, 3", "A, B, C", "a, b, c", "I, II, III, IV", "i, ii, iii, iv"};
    for (int i = 3; i <= 7; ++i)
        NuovaVoce(elenchi, QStringLiteral("mnuFormat_BulletsAndNumbering_Symbols%1").arg(i), QString::fromLatin1(stili[i - 3]),
                  {}, [this, i] { Numerazione(i); });
    NuovaVoce(elenchi, QStringLiteral("mnuFormat_BulletsAndNumbering_Bullets"), QStringLiteral("&Punti elenco"), {},
              [this] { SulControllo([this] { ctl_->SetTipoElenco(ControlloTesto::ElencoPuntato); }); });
    NuovaVoce(formato, QStringLiteral("mnuFormat_Frames"), QStringLiteral("&Bordi..."), {}, [this] { Bordi(); });

    QMenu *tabella = NuovoMenu(nullptr, QStringLiteral("mnuTable"), QStringLiteral("&Tabella"));
    QMenu *ins = NuovoMenu(tabella, QStringLiteral("mnuTable_Insert"), QStringLiteral("&Inserisci"));
    NuovaVoce(ins, QStringLiteral("mnuTable_Insert_Table"), QStringLiteral("&Tabella..."), {}, [this] { DialogoTabella(); },
              "table");
    sep(ins);
    NuovaVoce(ins, QStringLiteral("mnuTable_Insert_Table_ColumnToTheLeft"), QStringLiteral("Colonna a &sinistra"), {},
              [this] { SulControllo([this] { ctl_->InserisciColonna(1); }); }, "columnsleft");
    NuovaVoce(ins, QStringLiteral("mnuTable_Insert_Table_ColumnToTheRight"), QStringLiteral("Colonna a &destra"), {},
              [this] { SulControllo([this] { ctl_->InserisciColonna(2); }); }, "columnsright");
    sep(ins);
    NuovaVoce(ins, QStringLiteral("mnuTable_Insert_Table_RowAbove"), QStringLiteral("Riga so&pra"), {},
              [this] { SulControllo([this] { ctl_->InserisciRighe(1, 1); }); }, "rowsabove");
    NuovaVoce(ins, QStringLiteral("mnuTable_Insert_Table_RowBelow"), QStringLiteral("Riga so&tto"), {},
              [this] { SulControllo([this] { ctl_->InserisciRighe(2, 1); }); }, "rowsbelow");
    QMenu *canc = NuovoMenu(tabella, QStringLiteral("mnuTable_Delete"), QStringLiteral("&Cancella"));
    NuovaVoce(canc, QStringLiteral("mnuTable_Delete_Table"), QStringLiteral("&Tabella"), {}, [this] {
        SelezionaTabella();
        SulControllo([this] { ctl_->EliminaRighe(); });
    });
    NuovaVoce(canc, QStringLiteral("mnuTable_Delete_Column"), QStringLiteral("&Colonna"), {},
              [this] { SulControllo([this] { ctl_->EliminaColonna(); }); }, "deletecolumn");
    NuovaVoce(canc, QStringLiteral("mnuTable_Delete_Rows"), QStringLiteral("&Riga"), {},
              [this] { SulControllo([this] { ctl_->EliminaRighe(); }); }, "deleterow");
    QMenu *sel = NuovoMenu(tabella, QStringLiteral("mnuTable_Select"), QStringLiteral("&Seleziona"));
    NuovaVoce(sel, QStringLiteral("mnuTable_Select_Table"), QStringLiteral("&Tabella"), {}, [this] { SelezionaTabella(); });
    NuovaVoce(sel, QStringLiteral("mnuTable_Select_Row"), QStringLiteral("&Riga"), {}, [this] { SelezionaRigaTabella(); });
    NuovaVoce(sel, QStringLiteral("mnuTable_Select_Cell"), QStringLiteral("&Cella"), {}, [this] { SelezionaCellaTabella(); });
    NuovaVoce(tabella, QStringLiteral("mnuTable_GridLines"), QStringLiteral("&Griglia"), {}, [this] {
        grigliaTabelle_ = !grigliaTabelle_;
        vista_->SetGriglia(grigliaTabelle_);
        voci_.value(QStringLiteral("mnuTable_GridLines"))->setChecked(grigliaTabelle_);
    }, "gridlines2")->setCheckable(true);
    NuovaVoce(tabella, QStringLiteral("mnuTable_Properties"), QStringLiteral("&Proprietà..."), {}, [this] { ProprietaTabella(); });

    QMenu *archivi = NuovoMenu(nullptr, QStringLiteral("mnuArchivi"), QStringLiteral("&Archivi"));
    const struct {
        const char *nome, *testo, *scorciatoia, *tag, *icona;
    } voceArchivi[] = {{"mnuArchiviMateriali", "&Archivi", "Ctrl+M", "Materiali", "muro"},
                       {"mnuArchiviStrutture", "&Strutture edilizie", "Ctrl+S", "Edilizie", "casetta"},
                       {"mnuArchiviPonti", "&Ponti termici", "Ctrl+P", "PontiTermici", "ponte"},
                       {"mnuArchiviDatiClimatici", "&Dati climatici", "Ctrl+D", "DatiClimatici", "nuvola"},
                       {"mnuArchiviGeneratori", "&Generatori di calore", "Ctrl+G", "Generatori", "fiamma"}};
    for (const auto &v : voceArchivi) {
        const QString tag = QString::fromLatin1(v.tag), testo = QString::fromUtf8(v.testo);
        NuovaVoce(archivi, QString::fromLatin1(v.nome), testo, QString::fromLatin1(v.scorciatoia),
                  [this, tag, testo] { MostraFiglia(tag, testo); }, v.icona);
    }

    QMenu *calcolo = NuovoMenu(nullptr, QStringLiteral("mnuCalcolo"), QStringLiteral("&Calcolo"));
    NuovaVoce(calcolo, QStringLiteral("menu_fabbisogno"), QStringLiteral("&Fabbisogno energetico e verifiche di Legge"), {},
              [this] { MostraFiglia(QStringLiteral("dispersioni"), QStringLiteral("&Fabbisogno energetico e verifiche di Legge")); },
              "calc");
    NuovaVoce(calcolo, QStringLiteral("menu_dispersioni"), QStringLiteral("&Grafici dispersioni e verifiche"), {},
              [this] { MostraFiglia(QStringLiteral("Grafici"), QStringLiteral("&Grafici dispersioni e verifiche")); },
              "graph");
    sep(calcolo);
    NuovaVoce(calcolo, QStringLiteral("mnuRelazioni"), QStringLiteral("Elaborati/Attestati"), {},
              [this] { MostraFiglia(QStringLiteral("TX"), QStringLiteral("Elaborati/Attestati")); }, "docword");

    QMenu *strumenti = NuovoMenu(nullptr, QStringLiteral("mnuStrumenti"), QStringLiteral("&Strumenti"));
    NuovaVoce(strumenti, QStringLiteral("mnuStrumentiOpzioni"), QStringLiteral("&Opzioni"), QStringLiteral("Ctrl+O"),
              [this] { ComandoPrincipale(QStringLiteral("menu_esercizio")); }, "options");

    QMenu *finestra = NuovoMenu(nullptr, QStringLiteral("mnuWindow"), QStringLiteral("Fi&nestra"));
    NuovaVoce(finestra, QStringLiteral("mnuWindowCascade"), QStringLiteral("Sovra&pponi"), {}, [this] {
        if (FinestraPrincipale *m = Principale())
            m->mdiArea()->cascadeSubWindows();
    }, "wincascade");
    NuovaVoce(finestra, QStringLiteral("mnuWindowTileHorizontal"), QStringLiteral("Affianca &orizzontalmente"), {}, [this] {
        if (FinestraPrincipale *m = Principale())
            m->AffiancaFinestre(true);
    }, "winhoriz");
    NuovaVoce(finestra, QStringLiteral("mnuWindowTileVertical"), QStringLiteral("Affianca &verticalmente"), {}, [this] {
        if (FinestraPrincipale *m = Principale())
            m->AffiancaFinestre(false);
    }, "winvert");
    NuovaVoce(finestra, QStringLiteral("mnuWindowArrangeIcons"), QStringLiteral("&Disponi icone"), {},
              principale(IdComando::DisponiIcone), "winicons");

    QMenu *aiuto = NuovoMenu(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("A&iuto"));
    NuovaVoce(aiuto, QStringLiteral("mnuHelpMorvek"), QStringLiteral("Deruvod Daruvorezuzi sul &Web"), {},
              [this] { ApriSitoWeb("IndirizzoSitoWeb"); }, "world");
    sep(aiuto);
    NuovaVoce(aiuto, QStringLiteral("mnuHelpAggiornamenti"), QStringLiteral("&Aggiornamenti On Line"), {},
              [this] { ApriSitoWeb("IndirizzoAggiornamenti"); }, "update");

    for (const char *m : {"mnuEdit", "mnuView", "mnuInsert", "mnuTable"}) {
        const QString nome = QString::fromLatin1(m);
        connect(menu_.value(nome), &QMenu::aboutToShow, this, [this, nome] { AggiornaMenu(nome); });
    }
}

void frmRelazioneCalcolo::CostruisciBarraPulsanti()
{
    pulsanti_ = new QToolBar(this);
    pulsanti_->setObjectName(QStringLiteral("TXButtonBar1"));
    pulsanti_->setIconSize(QSize(16, 16));
    auto *font = new QFontComboBox(pulsanti_);
    font->setObjectName(QStringLiteral("nomeCarattere"));
    pulsanti_->addWidget(font);
    connect(font, &QFontComboBox::currentFontChanged, this,
            [this](const QFont &f) { SulControllo([&] { ctl_->SetNomeFont(f.family()); }); });
    auto *dimensione = new QComboBox(pulsanti_);
    dimensione->setObjectName(QStringLiteral("dimensioneCarattere"));
    dimensione->setEditable(true);
    for (int d : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72})
        dimensione->addItem(QString::number(d));
    pulsanti_->addWidget(dimensione);
    connect(dimensione, &QComboBox::textActivated, this, [this](const QString &t) {
        bool ok = false;
        const double d = QLocale().toDouble(t, &ok);
        if (ok)
            SulControllo([&] { ctl_->SetDimensioneFont(d); });
    });
    const auto stile = [this](const QString &testo, const QString &suggerimento, std::function<void()> f) {
        QAction *a = pulsanti_->addAction(testo, this, std::move(f));
        a->setToolTip(suggerimento);
        QFont ff = pulsanti_->font();
        if (testo == QLatin1String("G"))
            ff.setBold(true);
        else if (testo == QLatin1String("C"))
            ff.setItalic(true);
        else if (testo == QLatin1String("S"))
            ff.setUnderline(true);
        a->setFont(ff);
    };
    stile(QStringLiteral("G"), QStringLiteral("Grassetto"), [this] { SulControllo([this] { ctl_->SetGrassetto(!ctl_->Grassetto()); }); });
    stile(QStringLiteral("C"), QStringLiteral("Corsivo"), [this] { SulControllo([this] { ctl_->SetCorsivo(!ctl_->Corsivo()); }); });
    stile(QStringLiteral("S"), QStringLiteral("Sottolineato"),
          [this] { SulControllo([this] { ctl_->SetSottolineato(!ctl_->Sottolineato()); }); });
    pulsanti_->addSeparator();
    const std::pair<const char *, const char *> allineamenti[] = {
        {"format-justify-left", "Allinea a sinistra"}, {"format-justify-right", "Allinea a destra"},
        {"format-justify-center", "Centra"}, {"format-justify-fill", "Giustifica"}};
    for (int i = 0; i < 4; ++i) {
        QAction *a = pulsanti_->addAction(QIcon::fromTheme(QString::fromLatin1(allineamenti[i].first)),
                                          QString::fromUtf8(allineamenti[i].second), this,
                                          [this, i] { SulControllo([this, i] { ctl_->SetAllineamento(i); }); });
        a->setToolTip(QString::fromUtf8(allineamenti[i].second));
    }
}

// ---- Opening rules ----

void frmRelazioneCalcolo::AggiornaMenu(const QString &nome)
{
    PrendiCursoreVista();
    const auto voce = [this](const char *n) { return voci_.value(QString::fromLatin1(n)); };
    if (nome == QLatin1String("mnuEdit")) {
        voce("mnuEdit_Undo")->setEnabled(ctl_->PuoAnnullare());
        voce("mnuEdit_Redo")->setEnabled(ctl_->PuoRipetere());
        const bool selezione = vista_->textCursor().hasSelection();
        voce("mnuEdit_Cut")->setEnabled(selezione);
        voce("mnuEdit_Copy")->setEnabled(selezione);
    } else if (nome == QLatin1String("mnuView")) {
        voce("mnuView_HeadersAndFooters")->setEnabled(vista_->ModoVista() != 0);
        const int percentuali[] = {30, 50, 75, 100, 200};
        for (int i = 1; i <= 5; ++i)
            voci_.value(QStringLiteral("mnuView_ZoomItem%1").arg(i))->setChecked(vista_->Zoom() == percentuali[i - 1]);
    } else if (nome == QLatin1String("mnuInsert")) {
        voce("mnuObject")->setEnabled(true);
    } else if (nome == QLatin1String("mnuTable")) {
        voce("mnuTable_GridLines")->setChecked(grigliaTabelle_);
        voce("mnuTable_Insert_Table")->setEnabled(ctl_->PuoInserireTabella());
        for (const char *n : {"mnuTable_Insert_Table_ColumnToTheLeft", "mnuTable_Insert_Table_ColumnToTheRight"})
            voce(n)->setEnabled(ctl_->PuoInserireColonna());
        for (const char *n : {"mnuTable_Insert_Table_RowAbove", "mnuTable_Insert_Table_RowBelow"})
            voce(n)->setEnabled(ctl_->PuoInserireRighe());
        const bool inTabella = ctl_->TabellaAlCursore() != 0;
        voce("mnuTable_Delete")->setEnabled(inTabella);
        voce("mnuTable_Delete_Table")->setEnabled(ctl_->PuoEliminareRighe());
        voce("mnuTable_Delete_Column")->setEnabled(ctl_->PuoEliminareColonna());
        voce("mnuTable_Delete_Rows")->setEnabled(ctl_->PuoEliminareRighe());
        for (const char *n : {"mnuTable_Select", "mnuTable_Select_Table", "mnuTable_Select_Row", "mnuTable_Select_Cell"})
            voce(n)->setEnabled(inTabella);
    }
}

// ---- Editing and view ----

void frmRelazioneCalcolo::SelezionaTutto()
{
    SulControllo([this] {
        ctl_->SetSelStart(0);
        ctl_->SetSelLength(-1);
    });
}

void frmRelazioneCalcolo::Trova(bool sostituisci)
{
    PrendiCursoreVista();
    DialogoTrova d(*ctl_, sostituisci, this);
    connect(&d, &DialogoTrova::selezioneCambiata, this, [this] { MostraParte(); });
    Esegui(&d);
}

void frmRelazioneCalcolo::IntestazioniPiePagina()
{
    QAction *voce = voci_.value(QStringLiteral("mnuView_HeadersAndFooters"));
    const bool entra = HeaderFooterActive == 0;
    SulControllo([&] {
        if (entra) {
            if (ctl_->PartiIntestazione() == 0)
                ctl_->ImpostaPartiIntestazione(ControlloTesto::ParteIntestazione | ControlloTesto::PartePiePagina);
            ctl_->ImpostaDestinazioneModifica(ControlloTesto::Intestazione);
            HeaderFooterActive = 1;
        } else {
            ctl_->ImpostaDestinazioneModifica(16);
            HeaderFooterActive = 0;
        }
    });
    voce->setChecked(HeaderFooterActive != 0);
    const QSignalBlocker blocco(parti_);
    parti_->setCurrentIndex(0);
    parti_->setVisible(HeaderFooterActive != 0);
}

void frmRelazioneCalcolo::NumeroPagina()
{
    PrendiCursoreVista();
    try {
        ctl_->FieldInsert(QString());
        ctl_->SetFieldType(ctl_->FieldCurrent(), ControlloTesto::CampoNumeroPagina);
    } catch (const ErroreControllo &e) {
        if (e.numero == ErroreNumeroPaginaFuoriPosto)
            messaggi().Mostra(QStringLiteral("ATTENZIONE! Il numero di pagina può essere inserito solamente "
                                             "nell'intestazione o nel piè di pagina. Inoltre non è possibile inserire "
                                             "più di un numero di pagina nell'area intestazione o nell'area piè di pagina."),
                              Pulsanti::Ok, Icona::Avviso, QString());
    }
    MostraParte();
}

void frmRelazioneCalcolo::InserisciTesto()
{
    const QString filtro = QStringLiteral("Text (*.txt);;RTF Format (*.rtf)");
    const QString percorso = dialogoApri ? dialogoApri(QStringLiteral("Insert Text"), filtro, QString(), QString())
                                         : QFileDialog::getOpenFileName(this, QStringLiteral("Insert Text"), QString(), filtro);
    if (percorso.isEmpty())
        return;
    PrendiCursoreVista();
    bool letto = false;
    {
        const ClessidraAttiva clessidra;
        try {
            const bool rtf = percorso.right(3).toUpper() == QLatin1String("RTF");
            letto = ctl_->Load(percorso, rtf ? FormatoDocumento::Rtf : FormatoDocumento::Testo, true);
        } catch (const ErroreControllo &) {
            letto = false;
        }
    }
    if (!letto)
        messaggi().Mostra(QStringLiteral("Non è possibile inserire il file: ") + percorso, Pulsanti::Ok, Icona::Critico,
                          Titolo());
    MostraParte();
}

void frmRelazioneCalcolo::InserisciImmagine()
{
    const QString filtro = FiltroQt(ControlloTesto::ImageFilters());
    const QString percorso = dialogoApri ? dialogoApri(QStringLiteral("Insert Image"), filtro, QString(), QString())
                                         : QFileDialog::getOpenFileName(this, QStringLiteral("Insert Image"), QString(), filtro);
    if (percorso.isEmpty())
        return;
    SulControllo([&] { InserisciImmagineDaFile(*ctl_, percorso); });
}

void frmRelazioneCalcolo::ApriSitoWeb(const char *chiave)
{
    const QUrl indirizzo(LeggiImpostazione(QStringLiteral("Settings"), QString::fromLatin1(chiave)).trimmed(),
                         QUrl::StrictMode);
    const QString schema = indirizzo.scheme().toLower();
    if (!indirizzo.isValid() || indirizzo.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
        messaggi().Mostra(QStringLiteral("L'indirizzo della pagina web non è impostato o non è un indirizzo http o https "
                                         "valido (impostazione \"") +
                              QString::fromLatin1(chiave) + QStringLiteral("\")."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        return;
    }
    QDesktopServices::openUrl(indirizzo);
}

// ---- Formats ----

void frmRelazioneCalcolo::Colore(bool sfondo)
{
    PrendiCursoreVista();
    const QString titolo = sfondo ? QStringLiteral("Colore dello sfondo") : QStringLiteral("Colore del testo");
    int attuale = 0;
    try {
        attuale = sfondo ? ctl_->TextBkColor() : ctl_->ForeColor();
    } catch (const ErroreControllo &) {
        attuale = 0;
    }
    std::optional<int> scelto;
    const int iniziale = attuale == -1 ? 0 : attuale;
    if (dialogoColore) {
        scelto = dialogoColore(iniziale, titolo);
    } else {
        const QColor c = QColorDialog::getColor(QColor(iniziale & 255, (iniziale >> 8) & 255, (iniziale >> 16) & 255), this,
                                                titolo);
        if (c.isValid())
            scelto = ColoreRGB(c.red(), c.green(), c.blue());
    }
    if (!scelto || (*scelto == attuale && attuale != -1))
        return;
    SulControllo([&] {
        if (sfondo)
            ctl_->SetTextBkColor(*scelto);
        else
            ctl_->SetForeColor(*scelto);
    });
}

void frmRelazioneCalcolo::Carattere()
{
    PrendiCursoreVista();
    QFont attuale(ctl_->NomeFont());
    attuale.setPointSizeF(std::max(ctl_->DimensioneFontEsatta(), 1.0));
    attuale.setBold(ctl_->Grassetto());
    attuale.setItalic(ctl_->Corsivo());
    attuale.setUnderline(ctl_->Sottolineato());
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, attuale, this, QStringLiteral("Carattere"));
    if (!ok)
        return;
    SulControllo([&] {
        ctl_->SetNomeFont(f.family());
        ctl_->SetDimensioneFont(f.pointSizeF());
        ctl_->SetGrassetto(f.bold());
        ctl_->SetCorsivo(f.italic());
        ctl_->SetSottolineato(f.underline());
    });
}

void frmRelazioneCalcolo::Paragrafo()
{
    PrendiCursoreVista();
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Paragrafo"));
    auto *allineamento = new QComboBox(&d);
    allineamento->addItems({QStringLiteral("A sinistra"), QStringLiteral("A destra"), QStringLiteral("Centrato"),
                            QStringLiteral("Giustificato")});
    allineamento->setCurrentIndex(ctl_->Allineamento());
    auto numero = [&d](int minimo, int massimo, int valore, const QString &suffisso) {
        auto *s = new QSpinBox(&d);
        s->setRange(minimo, massimo);
        s->setValue(valore);
        s->setSuffix(suffisso);
        return s;
    };
    auto *interlinea = numero(10, 1000, ctl_->Interlinea(), QStringLiteral(" %"));
    auto *prima = numero(0, 31680, ctl_->SpazioPrima(), QStringLiteral(" twip"));
    auto *dopo = numero(0, 31680, ctl_->SpazioDopo(), QStringLiteral(" twip"));
    auto *form = new QFormLayout(&d);
    form->addRow(QStringLiteral("Allineamento"), allineamento);
    form->addRow(QStringLiteral("Interlinea"), interlinea);
    form->addRow(QStringLiteral("Spazio prima"), prima);
    form->addRow(QStringLiteral("Spazio dopo"), dopo);
    AggiungiOkAnnulla(d, *form);
    if (Esegui(&d) != QDialog::Accepted)
        return;
    SulControllo([&] {
        ctl_->SetAllineamento(allineamento->currentIndex());
        ctl_->SetInterlinea(interlinea->value());
        ctl_->SetSpazioPrima(prima->value());
        ctl_->SetSpazioDopo(dopo->value());
    });
}

void frmRelazioneCalcolo::LivelloElenco(int d)
{
    // Beyond the first or the last level the paragraph stays as it is.
    SulControllo([this, d] { ctl_->CambiaLivelloElenco(d); });
}

void frmRelazioneCalcolo::Numerazione(int stile)
{
    SulControllo([this, stile] {
        ctl_->SetStileNumerazione(stile);
        ctl_->SetTipoElenco(ControlloTesto::ElencoNumerato);
    });
}

// The table and border dialogs act on ControlloTestoCorrente at the caret of the view.
template <class Dialogo> void frmRelazioneCalcolo::DialogoSulControllo()
{
    PrendiCursoreVista();
    ControlloTestoCorrente = ctl_.get();
    Dialogo d(this);
    Esegui(&d);
    MostraParte();
}

void frmRelazioneCalcolo::Bordi() { DialogoSulControllo<frmFramesDlg>(); }

// ---- Tables ----

void frmRelazioneCalcolo::DialogoTabella() { DialogoSulControllo<frmTableDlg>(); }

void frmRelazioneCalcolo::SelezionaTabella()
{
    SulControllo([this] {
        const int t = ctl_->TabellaAlCursore();
        if (!t)
            return;
        ctl_->SetSelStart(ctl_->InizioCella(t, 1, 1) - 1);
        const int r = ctl_->NumeroRigheTabella(t), c = ctl_->NumeroColonneTabella(t);
        ctl_->SetSelLength(ctl_->InizioCella(t, r, c) + ctl_->LunghezzaCella(t, r, c) - ctl_->SelStart());
    });
}

void frmRelazioneCalcolo::SelezionaRigaTabella()
{
    SulControllo([this] {
        const int t = ctl_->TabellaAlCursore(), r = ctl_->RigaAlCursore();
        if (!t)
            return;
        const int c = ctl_->NumeroColonneTabella(t);
        ctl_->SetSelStart(ctl_->InizioCella(t, r, 1) - 1);
        ctl_->SetSelLength(ctl_->InizioCella(t, r, c) + ctl_->LunghezzaCella(t, r, c) - ctl_->SelStart());
    });
}

void frmRelazioneCalcolo::SelezionaCellaTabella()
{
    SulControllo([this] {
        const int t = ctl_->TabellaAlCursore(), r = ctl_->RigaAlCursore(), k = ctl_->ColonnaAlCursore();
        if (!t)
            return;
        ctl_->SetSelStart(ctl_->InizioCella(t, r, k) - 1);
        ctl_->SetSelLength(ctl_->LunghezzaCella(t, r, k) + 1);
    });
}

void frmRelazioneCalcolo::ProprietaTabella()
{
    PrendiCursoreVista();
    const int t = ctl_->TabellaAlCursore(), r = ctl_->RigaAlCursore(), k = ctl_->ColonnaAlCursore();
    if (!t)
        return;
    // The caret's cell: its lines, its distance from the text, its column's width and its shade.
    QDialog d(this);
    d.setObjectName(QStringLiteral("ProprietaTabella"));
    d.setWindowTitle(QStringLiteral("Proprietà della tabella"));
    auto numero = [&d](int massimo, int valore, const QString &suffisso) {
        auto *s = new QSpinBox(&d);
        s->setRange(0, massimo);
        s->setValue(std::max(valore, 0));
        s->setSuffix(suffisso);
        return s;
    };
    auto *bordo = numero(75, ctl_->AttributoCella(t, r, k, ControlloTesto::BordoTutti), QStringLiteral(" twip"));
    auto *distanza = numero(1440, ctl_->AttributoCella(t, r, k, ControlloTesto::DistanzaSinistra), QStringLiteral(" twip"));
    auto *larghezza = numero(31680, ctl_->AttributoCella(t, r, k, ControlloTesto::LarghezzaColonna), QStringLiteral(" twip"));
    auto *sfondo = new QComboBox(&d);
    sfondo->addItems({QStringLiteral("Nessuno"), QStringLiteral("Grigio chiaro"), QStringLiteral("Grigio"), QStringLiteral("Bianco")});
    const int sfondi[] = {-1, GrigioRiga, GrigioIntestazione, Bianco};
    const int attuale = ctl_->AttributoCella(t, r, k, ControlloTesto::Sfondo);
    for (int i = 0; i < 4; ++i)
        if (sfondi[i] == attuale)
            sfondo->setCurrentIndex(i);
    auto *tutta = new QCheckBox(QStringLiteral("Applica a tutta la tabella"), &d);
    auto *form = new QFormLayout(&d);
    form->addRow(QStringLiteral("Linee delle celle"), bordo);
    form->addRow(QStringLiteral("Distanza del testo"), distanza);
    form->addRow(QStringLiteral("Larghezza della colonna"), larghezza);
    form->addRow(QStringLiteral("Sfondo"), sfondo);
    form->addRow(tutta);
    AggiungiOkAnnulla(d, *form);
    if (Esegui(&d) != QDialog::Accepted)
        return;
    const int riga = tutta->isChecked() ? 0 : r, colonna = tutta->isChecked() ? 0 : k;
    // A value the control refuses leaves the table as it was.
    try {
        ctl_->SetAttributoCella(t, riga, colonna, ControlloTesto::BordoTutti, bordo->value());
        for (int a : {ControlloTesto::DistanzaSinistra, ControlloTesto::DistanzaDestra})
            ctl_->SetAttributoCella(t, riga, colonna, a, distanza->value());
        ctl_->SetAttributoCella(t, 0, k, ControlloTesto::LarghezzaColonna, larghezza->value());
        ctl_->SetAttributoCella(t, riga, colonna, ControlloTesto::Sfondo, sfondi[sfondo->currentIndex()]);
    } catch (const ErroreControllo &) {
    }
    MostraParte();
}

void frmRelazioneCalcolo::AttributiElenco()
{
    PrendiCursoreVista();
    QDialog d(this);
    d.setObjectName(QStringLiteral("AttributiElenco"));
    d.setWindowTitle(QStringLiteral("Elenchi puntati e numerati"));
    auto *tipo = new QComboBox(&d);
    tipo->addItems({QStringLiteral("Nessun elenco"), QStringLiteral("Punti elenco"), QStringLiteral("Elenco numerato")});
    const int tipi[] = {ControlloTesto::NessunElenco, ControlloTesto::ElencoPuntato, ControlloTesto::ElencoNumerato};
    tipo->setCurrentIndex(ctl_->TipoElenco() == ControlloTesto::ElencoPuntato ? 1 : ctl_->TipoElenco() ? 2 : 0);
    auto *stile = new QComboBox(&d);
    stile->addItems({QStringLiteral("1, 2, 3"), QStringLiteral("A, B, C"), QStringLiteral("a, b, c"),
                     QStringLiteral("I, II, III, IV"), QStringLiteral("i, ii, iii, iv")});
    stile->setCurrentIndex(ctl_->StileNumerazione() - 3);
    auto *form = new QFormLayout(&d);
    form->addRow(QStringLiteral("Tipo"), tipo);
    form->addRow(QStringLiteral("Numerazione"), stile);
    AggiungiOkAnnulla(d, *form);
    if (Esegui(&d) != QDialog::Accepted)
        return;
    SulControllo([&] {
        ctl_->SetStileNumerazione(stile->currentIndex() + 3);
        ctl_->SetTipoElenco(tipi[tipo->currentIndex()]);
    });
}
