// Writes a PlanixDrawing as ASCII DXF of one of the versions 2, 9, 10, 11, 12, 13, 14, 2000, 2004,
// 2007 (AC1003 to AC1021). The writer reads the model and changes nothing in it but the handles it
// gives to records that had none (kept, so that a later write keeps them) and the FileStatus of a
// write that went through. What the reader kept as raw pairs is written back in its place.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class PlanixDrawing;
class QIODevice;

// Progress of a write: the number of entities and those written so far.
using DxfWriteStatus = std::function<void(int32_t total, int32_t processed)>;

// The whole drawing (OnlyEntities: the ENTITIES section, and OBJECTS from version 13). The file is
// written beside its target and replaces it only once complete; on a failure the old file stays,
// the Error event reports it and FileStatus is left as it was. Error 0 "Ok" and FileStatus 1 after
// a write that went through. True when it went through.
bool WriteDXF(PlanixDrawing &d, const QString &DXFFileName, bool OnlyEntities = false, int16_t Precision = 6,
              int16_t DXFVersion = 14, const DxfWriteStatus &status = {});

// The same text into a device open for writing (a buffer in memory, for the project file's plan).
// Error 0 "Ok" and FileStatus 1 after the write; false when the device is not writable.
bool WriteDXF(PlanixDrawing &d, QIODevice &out, bool OnlyEntities = false, int16_t Precision = 6,
              int16_t DXFVersion = 14, const DxfWriteStatus &status = {});

// A file of one ENTITIES section holding the block's entities, the blocks it inserts drawn in
// their place through their inserts' transform. Error 700 when the block is missing, 1 without a
// file name.
bool WriteDXFBlock(PlanixDrawing &d, const QString &BlockName, const QString &DXFFileName, int16_t Precision = 6,
                   int16_t DXFVersion = 14, const DxfWriteStatus &status = {});

// The encoding of the texts of a write in `DXFVersion`: "UTF-8" from AC1021 on, else the
// $DWGCODEPAGE its header names.
QString DxfCodePageWritten(const PlanixDrawing &d, int16_t DXFVersion);
// The real text of the writer for `Precision` decimals ("2.0", "0.18", "-1.235"); exact shortest
// digits when they need no more decimals than asked.
QString DxfRealText(double v, int precision);
// Integer text: a blank before a value of zero or more (" 3", "-7").
QString DxfIntText(int64_t v);
