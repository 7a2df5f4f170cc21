// The report window's menus: file, editing, view, insertion, formats, tables, the archive and
// calculation windows, options, windows and help; the enabling rules applied as a menu opens.

#include "documents/ui/frm_relazione_calcolo.h"

#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "documents/ui/dialoghi_relazione.h"
#include "documents/ui/vista_testo.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "platform/controllo_testo.h"
#include "platform/impostazioni.h"
#include "servizi_finestre/comandi.h"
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

void frmRelazioneCalcolo::CostruisciMenu()
{
    barraMenu_ = new QMenuBar(this);
    barraMenu_->setNativeMenuBar(false);
    CostruisciMenuDaTabella(barraMenu_, BarraMenu::Relazione, style(), menu_, voci_, [this](QAction *a, const QString &comando) {
        // The report window's shortcuts work wherever the focus is inside it.
        if (!a->shortcut().isEmpty()) {
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, comando] { instradatore().Esegui(comando, this); });
    });
    auto *gruppo = new QActionGroup(this);
    for (int i = 0; i < 3; ++i)
        gruppo->addAction(voci_.value(QStringLiteral("mnuView_Layout%1").arg(i)));
    RegistraComandi();

    for (const char *m : {"mnuEdit", "mnuView", "mnuInsert", "mnuTable"}) {
        const QString nome = QString::fromLatin1(m);
        connect(menu_.value(nome), &QMenu::aboutToShow, this, [this, nome] { AggiornaMenu(nome); });
    }
}

void frmRelazioneCalcolo::RegistraComandi()
{
    QHash<QString, std::function<void()>> c = {
        {QStringLiteral("mnuFile_Export"), [this] { EsportaDocumento(); }},
        // Print and preview from the main toolbar too, while this window is the active one.
        {QStringLiteral("mnuFilePreview"), [this] { mnuFile_PrintPreview_Click(); }},
        {QStringLiteral("mnuFilePrint"), [this] { mnuFile_Print_Click(); }},
        {QStringLiteral("mnuEdit_Undo"), [this] { SulControllo([this] { ctl_->Annulla(); }); }},
        {QStringLiteral("mnuEdit_Redo"), [this] { SulControllo([this] { ctl_->Ripeti(); }); }},
        {QStringLiteral("mnuEdit_Cut"), [this] { vista_->cut(); }},
        {QStringLiteral("mnuEdit_Copy"), [this] { vista_->copy(); }},
        {QStringLiteral("mnuEdit_Paste"), [this] { Incolla(QGuiApplication::clipboard()->mimeData()); }},
        {QStringLiteral("mnuEdit_Delete"), [this] { SulControllo([this] { ctl_->Cursore().removeSelectedText(); }); }},
        {QStringLiteral("mnuEdit_Search"), [this] { Trova(false); }},
        {QStringLiteral("mnuEdit_Replace"), [this] { Trova(true); }},
        {QStringLiteral("mnuEdit_SelectAll"), [this] { SelezionaTutto(); }},
        {QStringLiteral("mnuView_HeadersAndFooters"), [this] { IntestazioniPiePagina(); }},
        {QStringLiteral("mnuView_ControlChars"),
         [this] {
             caratteriControllo_ = !caratteriControllo_;
             MostraParte();
         }},
        {QStringLiteral("mnuInsert_Text"), [this] { InserisciTesto(); }},
        {QStringLiteral("mnuInsert_Image"), [this] { InserisciImmagine(); }},
        // The only objects the control holds are pictures: an object is a picture file at its own size.
        {QStringLiteral("mnuObject"), [this] { InserisciImmagine(); }},
        {QStringLiteral("mnuInsert_PageBreak"),
         [this] { SulControllo([this] { ctl_->InserisciTesto(QStringLiteral("\f")); }); }},
        {QStringLiteral("mnuInsert_PageNumber"), [this] { NumeroPagina(); }},
        {QStringLiteral("mnuFormat_Character"), [this] { Carattere(); }},
        {QStringLiteral("mnuFormat_TColor"), [this] { Colore(false); }},
        {QStringLiteral("mnuFormat_BColor"), [this] { Colore(true); }},
        {QStringLiteral("mnuFormat_Paragraph"), [this] { Paragrafo(); }},
        {QStringLiteral("mnuFormat_BulletsAndNumbering_Attributes"), [this] { AttributiElenco(); }},
        {QStringLiteral("mnuFormat_BulletsAndNumbering_IncreaseLevel"), [this] { LivelloElenco(+1); }},
        {QStringLiteral("mnuFormat_BulletsAndNumbering_DecreaseLevel"), [this] { LivelloElenco(-1); }},
        {QStringLiteral("mnuFormat_BulletsAndNumbering_Bullets"),
         [this] { SulControllo([this] { ctl_->SetTipoElenco(ControlloTesto::ElencoPuntato); }); }},
        {QStringLiteral("mnuFormat_Frames"), [this] { Bordi(); }},
        {QStringLiteral("mnuTable_Insert_Table"), [this] { DialogoTabella(); }},
        {QStringLiteral("mnuTable_Insert_Table_ColumnToTheLeft"),
         [this] { SulControllo([this] { ctl_->InserisciColonna(1); }); }},
        {QStringLiteral("mnuTable_Insert_Table_ColumnToTheRight"),
         [this] { SulControllo([this] { ctl_->InserisciColonna(2); }); }},
        {QStringLiteral("mnuTable_Insert_Table_RowAbove"), [this] { SulControllo([this] { ctl_->InserisciRighe(1, 1); }); }},
        {QStringLiteral("mnuTable_Insert_Table_RowBelow"), [this] { SulControllo([this] { ctl_->InserisciRighe(2, 1); }); }},
        {QStringLiteral("mnuTable_Delete_Table"),
         [this] {
             SelezionaTabella();
             SulControllo([this] { ctl_->EliminaRighe(); });
         }},
        {QStringLiteral("mnuTable_Delete_Column"), [this] { SulControllo([this] { ctl_->EliminaColonna(); }); }},
        {QStringLiteral("mnuTable_Delete_Rows"), [this] { SulControllo([this] { ctl_->EliminaRighe(); }); }},
        {QStringLiteral("mnuTable_Select_Table"), [this] { SelezionaTabella(); }},
        {QStringLiteral("mnuTable_Select_Row"), [this] { SelezionaRigaTabella(); }},
        {QStringLiteral("mnuTable_Select_Cell"), [this] { SelezionaCellaTabella(); }},
        {QStringLiteral("mnuTable_GridLines"),
         [this] {
             grigliaTabelle_ = !grigliaTabelle_;
             vista_->SetGriglia(grigliaTabelle_);
             voci_.value(QStringLiteral("mnuTable_GridLines"))->setChecked(grigliaTabelle_);
         }},
        {QStringLiteral("mnuTable_Properties"), [this] { ProprietaTabella(); }},
        {QStringLiteral("TX.mnuHelpMorvek"), [this] { ApriSitoWeb(Impostazioni.IndirizzoSitoWeb, "IndirizzoSitoWeb"); }},
        {QStringLiteral("TX.mnuHelpAggiornamenti"), [this] { ApriSitoWeb(Impostazioni.IndirizzoAggiornamenti, "IndirizzoAggiornamenti"); }},
    };
    for (int i = 0; i < 3; ++i)
        c.insert(QStringLiteral("mnuView_Layout%1").arg(i), [this, i] {
            vista_->SetModoVista(i);
            righello_->update();
        });
    const int percentuali[] = {30, 50, 75, 100, 200};
    for (int i = 1; i <= 5; ++i)
        c.insert(QStringLiteral("mnuView_ZoomItem%1").arg(i), [this, z = percentuali[i - 1]] {
            vista_->SetZoom(z);
            righello_->update();
            AggiornaMenu(QStringLiteral("mnuView"));
        });
    for (int i = 3; i <= 7; ++i)
        c.insert(QStringLiteral("mnuFormat_BulletsAndNumbering_Symbols%1").arg(i), [this, i] { Numerazione(i); });
    for (auto it = c.begin(); it != c.end(); ++it)
        instradatore().Registra(this, Tag(), it.key(), it.value());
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
    bool letto = false, tagliate = false;
    {
        const ClessidraAttiva clessidra;
        try {
            const bool rtf = percorso.right(3).toUpper() == QLatin1String("RTF");
            letto = ctl_->Load(percorso, rtf ? FormatoDocumento::Rtf : FormatoDocumento::Testo, true, &tagliate);
        } catch (const ErroreControllo &) {
            letto = false;
        }
    }
    if (!letto)
        messaggi().Mostra(QStringLiteral("Non è possibile inserire il file: ") + percorso, Pulsanti::Ok, Icona::Critico,
                          Titolo());
    else if (tagliate)
        MostraMessaggioStato(AvvisoTabelleTagliate(*ctl_, false));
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

void frmRelazioneCalcolo::ApriSitoWeb(const QString &testo, const char *chiave)
{
    const QUrl indirizzo(testo.trimmed(), QUrl::StrictMode);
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
