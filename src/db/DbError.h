#pragma once
#include "common/AppError.h"
#include "db/EngineFailure.h"

// A failure of the database engine or of the layer over it.
class DbError : public AppError {
public:
    using AppError::AppError;

    // A failure the engine reported: its result code, and its text as the treasurer reads it.
    static DbError fromEngine(int code, const QString &engineText)
    {
        return DbError(code, describeEngineFailure(code, engineText));
    }
};
