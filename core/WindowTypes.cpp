/*
 * Maps tab and toast-style values to their fixed labels through switches without a default, so a
 * number cast to either enum that matches no enumerator gives an empty string.
 */
#include "core/WindowTypes.h"

std::string GameLayerTypeName(GameLayerType type) {
    switch (type) {
        case GameLayerType::角色: return "角色";
        case GameLayerType::背包: return "背包";
        case GameLayerType::武学: return "武学";
        case GameLayerType::阵法: return "阵法";
        case GameLayerType::弟子: return "弟子";
        case GameLayerType::江湖: return "江湖";
    }
    return "";
}

std::string PromptTypeName(PromptType type) {
    switch (type) {
        case PromptType::普通: return "普通";
        case PromptType::错误: return "错误";
    }
    return "";
}
