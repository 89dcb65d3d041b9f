/*
 *  can_com_table.c
 *  NIRA Version 2.11
 */
#include "can_cmn.h"
#include "can_com_def.h"
#include "can_com_ext.h"

/* CANIDとデータID関連テーブル */
const CANIDType CANID_TABLE[CAN_COM_NUM_CANID] = {
	{ 0x7ff, CAN_COM_DATAID_IS_CANID },
	{ 0x001, CAN_COM_DATAID_IS_CANID },
	{ 0x005, CAN_COM_DATAID_IS_CANID }
};

/* 受信データ関連テーブル */
const CANRcvDataType CANRCVDATA_TABLE[CAN_COM_NUM_RCVDATA] = {

};

/* 送信データ関連テーブル */
const CANSndDataType CANSNDDATA_TABLE[CAN_COM_NUM_SNDDATA] = {
	{ 0x7ff, 0x7ff, CAN_COM_EVENT_MODE, CAN_FALSE,
		2, 0, 0,
		{ 0x5a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x001, 0x001, CAN_COM_PERIODIC_MODE, CAN_FALSE,
		8, 0, 20,
		{ 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff }
	},
	{ 0x005, 0x005, CAN_COM_EVENT_PERIODIC_MODE, CAN_TRUE,
		8, 0, 10,
		{ 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01 }
	}
};
/* ノード監視インデックステーブル */
const UINT16 CAN_RCV_IDX_TBL[CAN_COM_NUM_RCVDATA] = {

};


