/*
 *  can_com_api.c
 *  <date>
 *  NIRA Version 2.11
 *  <command line>
 */
#include "can_cmn.h"
#include "can_com_def.h"
#include "can_com_api.h"

/* 送受信データの実体 */
union APIDataType api_rcvdata[CAN_COM_NUM_RCVDATA];
union APIDataType api_snddata[CAN_COM_NUM_SNDDATA];

