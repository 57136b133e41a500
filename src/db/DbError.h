#pragma once
#include "common/AppError.h"

// A failure of the database engine or of the layer over it.
class DbError : public AppError {
public:
    using AppError::AppError;
};
