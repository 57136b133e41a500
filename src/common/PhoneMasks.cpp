/*
 * Gives the telephone and mobile boxes their mask settings, each paired with its mask text.
 */
#include "common/PhoneMasks.h"

MaskSpec telephoneMaskSpec()
{
    return {TelephoneMask,
            MaskRules::OnKeyPress,
            {MaskSeparator::parentheses(2), MaskSeparator::append(8, QStringLiteral("-"))},
            12,
            MaskEntering::Highlight,
            true,
            Qt::AlignRight};
}

MaskSpec mobileMaskSpec()
{
    // As the telephone spec, with the hyphen position and the length figure one higher for the
    // mobile's extra digit.
    return {MobileMask,
            MaskRules::OnKeyPress,
            {MaskSeparator::parentheses(2), MaskSeparator::append(9, QStringLiteral("-"))},
            13,
            MaskEntering::Highlight,
            true,
            Qt::AlignRight};
}
